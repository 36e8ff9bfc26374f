<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountLoginWidget</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="9"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="21"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="89"/>
        <source>Log in to upload</source>
        <translation>Log in to upload</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="29"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="40"/>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="24"/>
        <source>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</source>
        <translation>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="56"/>
        <source>The login page&apos;s address is not a secure one, so it is not opened.</source>
        <translation>The login page&apos;s address is not a secure one, so it is not opened.</translation>
    </message>
</context>
<context>
    <name>CefWebView</name>
    <message>
        <location filename="../src/browser/cefwebview.cpp" line="138"/>
        <source>Developer tools</source>
        <translation>Developer tools</translation>
    </message>
</context>
<context>
    <name>CircleSlider</name>
    <message>
        <location filename="../src/utils/circleslider.cpp" line="339"/>
        <location filename="../src/utils/circleslider.cpp" line="355"/>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>CommonalityMessageDlg</name>
    <message>
        <location filename="../src/utils/commonalitymessagedlg.ui" line="9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../src/utils/commonalitymessagedlg.ui" line="53"/>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>GroupBkgWgt</name>
    <message>
        <location filename="../src/scenelist/groupbkgwgt.cpp" line="34"/>
        <source>Group Name</source>
        <translation>Group Name</translation>
    </message>
</context>
<context>
    <name>HTTPManger</name>
    <message>
        <location filename="../src/utils/httpmanger.cpp" line="60"/>
        <location filename="../src/utils/httpmanger.cpp" line="89"/>
        <source>service address not allowed</source>
        <translation>Service address not allowed</translation>
    </message>
</context>
<context>
    <name>IssueSuccessDlg</name>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="29"/>
        <source>Issue</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="65"/>
        <source>Congratulations, the release was successful.</source>
        <translation>Congratulations, the release was successful.</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="81"/>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="86"/>
        <source>View Now</source>
        <translation>View Now</translation>
    </message>
</context>
<context>
    <name>ListItemAdd</name>
    <message>
        <location filename="../src/scenelist/listitemadd.cpp" line="76"/>
        <source>Add Scene(s)</source>
        <translation>Add Scene(s)</translation>
    </message>
</context>
<context>
    <name>ListItemScene</name>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="415"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="416"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>Image File (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <location filename="../src/utils/loadingdialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>MainDlgConfig</name>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="273"/>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="278"/>
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="279"/>
        <source>About ZLV</source>
        <translation>About ZLV</translation>
    </message>
</context>
<context>
    <name>PanoramaImporter</name>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="65"/>
        <source>%1 is not imported: it is not a picture the program can read.</source>
        <translation>%1 is not imported: it is not a picture the program can read.</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="68"/>
        <location filename="../src/model/panoramaimporter.cpp" line="71"/>
        <source>%1 is not imported: %2.</source>
        <translation>%1 is not imported: %2.</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="77"/>
        <source>%1 is not imported: no project is open.</source>
        <translation>%1 is not imported: no project is open.</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="90"/>
        <source>%1 is not imported: the file cannot be opened.</source>
        <translation>%1 is not imported: the file cannot be opened.</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="98"/>
        <source>%1 is not imported: the folder %2 cannot be made.</source>
        <translation>%1 is not imported: the folder %2 cannot be made.</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="103"/>
        <source>%1 is not imported: it cannot be copied into %2.</source>
        <translation>%1 is not imported: it cannot be copied into %2.</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</source>
        <translation>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="22"/>
        <source>it is not a picture the program can read</source>
        <translation>it is not a picture the program can read</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="25"/>
        <source>its size cannot be read</source>
        <translation>its size cannot be read</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="27"/>
        <source>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</source>
        <translation>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="45"/>
        <source>the file is damaged or incomplete (%1)</source>
        <translation>the file is damaged or incomplete (%1)</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="76"/>
        <source>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</source>
        <translation>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="70"/>
        <location filename="../src/utils/progressdialog.cpp" line="18"/>
        <source>Publishing...</source>
        <translation>Publishing...</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="87"/>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.cpp" line="49"/>
        <source>VR uploading...</source>
        <translation>Uploading the VR tour...</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.cpp" line="68"/>
        <source>is out of.....</source>
        <translation>is being exported.....</translation>
    </message>
</context>
<context>
    <name>ProjectManger</name>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="220"/>
        <source>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</source>
        <translation>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="622"/>
        <location filename="../src/model/projectmanger.cpp" line="632"/>
        <source>tishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="622"/>
        <location filename="../src/model/projectmanger.cpp" line="633"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="632"/>
        <source> scene already exist</source>
        <translation> scene already exists</translation>
    </message>
</context>
<context>
    <name>PublishPathRules</name>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="56"/>
        <source>The output name &quot;%1&quot; must be a plain folder name.</source>
        <translation>The output name &quot;%1&quot; must be a plain folder name.</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="58"/>
        <source>The publish folder is not set.</source>
        <translation>The publish folder is not set.</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="62"/>
        <source>The output folder &quot;%1&quot; holds the project; choose another folder.</source>
        <translation>The output folder &quot;%1&quot; holds the project; choose another folder.</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="64"/>
        <source>The output folder &quot;%1&quot; holds the application; choose another folder.</source>
        <translation>The output folder &quot;%1&quot; holds the application; choose another folder.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="14"/>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="14"/>
        <source>The hyperlink is empty.</source>
        <translation>The hyperlink is empty.</translation>
    </message>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="15"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/model/mapdata.cpp" line="17"/>
        <source>baiduMap</source>
        <translation>Baidu Map</translation>
    </message>
    <message>
        <location filename="../src/model/mapdata.cpp" line="23"/>
        <source>googleMap</source>
        <translation>Google Map</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="306"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="334"/>
        <location filename="../src/utils/zlvfileutils.cpp" line="340"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="346"/>
        <source>open Directory</source>
        <translation>Open Folder</translation>
    </message>
</context>
<context>
    <name>SceneListWidget</name>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="79"/>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="659"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="936"/>
        <source>Dissolve Group</source>
        <translation>Dissolve Group</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="937"/>
        <source>Top</source>
        <translation>Move to Top</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="938"/>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="939"/>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="940"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="941"/>
        <source>Add New Group</source>
        <translation>Add New Group</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="942"/>
        <source>Establish Sisterhood</source>
        <translation>Create Sister Scenes</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="943"/>
        <source>Dissolve Sisterhood</source>
        <translation>Dissolve Sister Scenes</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="976"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1006"/>
        <source>Deleting the scene will also delete the relevant hotspots, 
radars and guide points. Are you sure you want to delete it?</source>
        <translation>Deleting the scene will also delete the related hotspots, 
radars and guide points. Are you sure you want to delete it?</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1008"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1008"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1073"/>
        <source>Executing this command will clear all hotspots.
Do you want to continue?</source>
        <translation>Executing this command will clear all hotspots.
Do you want to continue?</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1074"/>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1074"/>
        <source>no</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SceneManage</name>
    <message>
        <location filename="../src/model/scenemanage.cpp" line="191"/>
        <source>Sister Scene Switching</source>
        <translation>Sister Scene Switching</translation>
    </message>
</context>
<context>
    <name>ThreadObject</name>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="119"/>
        <source>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</source>
        <translation>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="159"/>
        <source>Release success!!!</source>
        <translation>Published successfully!</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="176"/>
        <source>The panorama section is being sliced.</source>
        <translation>The panoramas are being sliced.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="198"/>
        <source>Scene %1 has neither a panorama nor tiles; the tour is not published.</source>
        <translation>Scene %1 has neither a panorama nor tiles; the tour is not published.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="240"/>
        <source>The panorama %1 of scene %2 is damaged and is not sliced: %3</source>
        <translation>The panorama %1 of scene %2 is damaged and is not sliced: %3</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="246"/>
        <source>%1 is wider than %2 pixels and is not sliced.</source>
        <translation>%1 is wider than %2 pixels and is not sliced.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="249"/>
        <source>The panorama %1 of scene %2 is not sliced: %3.</source>
        <translation>The panorama %1 of scene %2 is not sliced: %3.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="256"/>
        <source>The tiles of scene %1 could not be written into %2; the tour is not published.</source>
        <translation>The tiles of scene %1 could not be written into %2; the tour is not published.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="282"/>
        <source>%1 document create failed!</source>
        <translation>Failed to create the folder %1!</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="290"/>
        <source>Clearing the publishing directory...</source>
        <translation>Clearing the publishing folder...</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="303"/>
        <source>%1 delete failed!</source>
        <translation>Failed to delete %1!</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="312"/>
        <source>The published files are being output.</source>
        <translation>The published files are being written.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="344"/>
        <source>%1 lies outside the output folder and is not copied.</source>
        <translation>%1 lies outside the output folder and is not copied.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="347"/>
        <source>%1 could not be copied into the tour.</source>
        <translation>%1 could not be copied into the tour.</translation>
    </message>
    <message>
        <source> copy failed</source>
        <translation type="vanished"> could not be copied</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="359"/>
        <source>%1 compressed faild!</source>
        <translation>Failed to compress %1!</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="370"/>
        <source>please login VR</source>
        <translation>Please log in to VR first.</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="375"/>
        <source>filePath is not exist!</source>
        <translation>The file path does not exist!</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="50"/>
        <source>The upload service sent an unreadable reply.</source>
        <translation>The upload service sent an unreadable reply.</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="57"/>
        <source>The upload service sent no result code.</source>
        <translation>The upload service sent no result code.</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="64"/>
        <source>The upload service sent no tour address.</source>
        <translation>The upload service sent no tour address.</translation>
    </message>
    <message>
        <source>Config/config.txt is missing from the tour.</source>
        <translation type="vanished">Config/config.txt is missing from the tour.</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="52"/>
        <source>Config/config.txt could not be read.</source>
        <translation>Config/config.txt could not be read.</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="55"/>
        <source>Config/config.js could not be written.</source>
        <translation>Config/config.js could not be written.</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="66"/>
        <source>%1 could not be read.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="72"/>
        <source>%1 could not be written.</source>
        <translation>%1 could not be written.</translation>
    </message>
</context>
<context>
    <name>TourConfigWriter</name>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="138"/>
        <source>No project is open.</source>
        <translation>No project is open.</translation>
    </message>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="150"/>
        <source>The tour configuration &quot;%1&quot; could not be written: %2</source>
        <translation>The tour configuration &quot;%1&quot; could not be written: %2</translation>
    </message>
</context>
<context>
    <name>WorkerJob</name>
    <message>
        <location filename="../src/model/workerjob.cpp" line="209"/>
        <source>These could not be copied: %1</source>
        <translation>These could not be copied: %1</translation>
    </message>
    <message>
        <location filename="../src/model/workerjob.cpp" line="215"/>
        <source>the project file %1 could not be written (%2)</source>
        <translation>the project file %1 could not be written (%2)</translation>
    </message>
</context>
<context>
    <name>ZLVEditGroupDialog</name>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="52"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="72"/>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="96"/>
        <source>The panorama has been successfully added to the group.</source>
        <translation>panorama(s) successfully added to the group.</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="107"/>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="154"/>
        <source>edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="110"/>
        <source>dissolve group</source>
        <translation>Dissolve Group</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="154"/>
        <source>over</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="8"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="53"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="138"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1014"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1200"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1207"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="59"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="139"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1017"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1201"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1208"/>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="122"/>
        <source>Scenes Management</source>
        <translation>Scenes Management</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="128"/>
        <source>Hotspots Management</source>
        <translation>Hotspots Management</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="134"/>
        <source>Relationship Map</source>
        <translation>Relationship Map</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="140"/>
        <source>Skin Selection</source>
        <translation>Skin Selection</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="146"/>
        <source>Publish Settings</source>
        <translation>Publish Settings</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="152"/>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="461"/>
        <source>The preview is not built yet.</source>
        <translation>The preview is not built yet.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="491"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="599"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="604"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="634"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="811"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="815"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="821"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="896"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="416"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="508"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="599"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="634"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="684"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="763"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="894"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="896"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="941"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="958"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="650"/>
        <source>open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="655"/>
        <source>save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <source>project is updata, do you wana save?</source>
        <translation>The project has changed. Do you want to save it?</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="811"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="815"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="821"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="416"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="508"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="683"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="763"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="892"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="941"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="958"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="421"/>
        <source>The project %1 could not be saved: %2</source>
        <translation>The project %1 could not be saved: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="491"/>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="531"/>
        <source>The publish path is being configured.</source>
        <translation>The publish path is being configured.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="596"/>
        <source>The tour is published in %1. Open %2 there in a web browser to see it.</source>
        <translation>The tour is published in %1. Open %2 there in a web browser to see it.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="598"/>
        <source>The tour is written to %1, but with the problems reported before.</source>
        <translation>The tour is written to %1, but with the problems reported before.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="604"/>
        <source>The folder &quot;%1&quot; exists, continue or not?</source>
        <translation>The folder &quot;%1&quot; exists. Continue?</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="604"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="605"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="683"/>
        <source>The tour settings &quot;%1&quot; could not be written.</source>
        <translation>The tour settings &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation type="vanished">The project could not be saved.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="811"/>
        <source>project already open</source>
        <translation>The project is already open</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="815"/>
        <source>project not exist!</source>
        <translation>The project does not exist!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Version Exceptions!</source>
        <translation>The project belongs to another edition!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="893"/>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>The project could not be saved as &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="896"/>
        <source>The copy of the project is saved in %1.</source>
        <translation>The copy of the project is saved in %1.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>do you wanna save thr project?</source>
        <translation>Do you want to save the project?</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="998"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1203"/>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1002"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1204"/>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1006"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1205"/>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1010"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1206"/>
        <source>Save Project as...</source>
        <translation>Save Project as...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1020"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1217"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="vanished">Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation type="vanished">English</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="vanished">Japanese</translation>
    </message>
    <message>
        <source>German</source>
        <translation type="vanished">German</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="vanished">Spanish</translation>
    </message>
    <message>
        <source>French</source>
        <translation type="vanished">French</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1044"/>
        <source>About Orlavi Zelvano</source>
        <translation>About Orlavi Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1050"/>
        <source>Check for Update...</source>
        <translation>Check for Update...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1053"/>
        <source>Help Topics...</source>
        <translation>Help Topics...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1065"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1094"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1074"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1209"/>
        <source>Recent Projects</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1078"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1211"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1083"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1212"/>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1213"/>
        <source>About Zelvano</source>
        <translation>About Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1214"/>
        <source>About </source>
        <translation>About </translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1215"/>
        <source>Check for Update</source>
        <translation>Check for Update</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1216"/>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
</context>
<context>
    <name>ZLVMakeXconfig</name>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="26"/>
        <source>Auto rotate</source>
        <translation>Auto rotate</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="27"/>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="28"/>
        <source>Rotate to the left</source>
        <translation>Rotate to the left</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="29"/>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="30"/>
        <source>Next scene</source>
        <translation>Next scene</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="31"/>
        <source>Little planet</source>
        <translation>Little planet</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="32"/>
        <source>Previous scene</source>
        <translation>Previous scene</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="33"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="34"/>
        <source>Rotate to the right</source>
        <translation>Rotate to the right</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="35"/>
        <source>Thumbnail</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="36"/>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="37"/>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="38"/>
        <source>VR mode</source>
        <translation>VR mode</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="39"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="40"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="199"/>
        <source>Menu Button</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="200"/>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="202"/>
        <source>thumbnail left shift</source>
        <translation>Scroll thumbnails left</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="204"/>
        <source>thumbnail right shift</source>
        <translation>Scroll thumbnails right</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="206"/>
        <source>close windows</source>
        <translation>Close window</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="207"/>
        <source>hide navigate button</source>
        <translation>Hide navigation buttons</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="208"/>
        <source>load image...</source>
        <translation>Loading image...</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="210"/>
        <source>left shift hotspot image</source>
        <translation>Previous hotspot image</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="212"/>
        <source>right shift hotspot image</source>
        <translation>Next hotspot image</translation>
    </message>
</context>
<context>
    <name>ZLVRunTime</name>
    <message>
        <location filename="../src/shell/zlvruntime.cpp" line="42"/>
        <source>Zelvano</source>
        <translation>Zelvano</translation>
    </message>
</context>
<context>
    <name>ZLVSceneManage</name>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="124"/>
        <source>Operate</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="125"/>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="142"/>
        <source>Ascending Order</source>
        <translation>Ascending Order</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="143"/>
        <source>Descending Order</source>
        <translation>Descending Order</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="180"/>
        <source>%1 scenes are added successfully, click the images to edit the Initial View and Locations ect.</source>
        <translation>%1 scenes have been added. Click the images to edit the initial view, locations, etc.</translation>
    </message>
</context>
<context>
    <name>ZLVSetIssueWidget</name>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="138"/>
        <source>The Label of the User-defined Context Menu:</source>
        <translation>The Label of the User-defined Context Menu:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="152"/>
        <source>URL for the User-defined Context Menu:</source>
        <translation>URL for the User-defined Context Menu:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="162"/>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="172"/>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="182"/>
        <source>Publish Location:</source>
        <translation>Publish Location:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="62"/>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="206"/>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="243"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="215"/>
        <source>BGM for the whole tour:</source>
        <translation>BGM for the whole tour:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="250"/>
        <source>Loop playbace the BGM</source>
        <translation>Loop the background music</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="281"/>
        <source>Allow scenes rotate automaticlly in</source>
        <translation>Rotate scenes automatically after</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="298"/>
        <source>second later auto rotate</source>
        <translation>seconds without input</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="336"/>
        <source>Automatic rotation back to horizontal position.</source>
        <translation>Automatic rotation back to horizontal position.</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="343"/>
        <source>Go back to the default FOV value set.</source>
        <translation>Go back to the default FOV value set.</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="381"/>
        <source>seconds auto change next scene</source>
        <translation>seconds, then go to the next scene</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="421"/>
        <source>Publish results to synchronize to VR cloud</source>
        <translation>Publish results to synchronize to VR cloud</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="428"/>
        <source>Open Output Folder after Published</source>
        <translation>Open Output Folder after Published</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="453"/>
        <source>current account:</source>
        <translation>Current account:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="486"/>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="509"/>
        <source>Initial Display Mode</source>
        <translation>Initial Display Mode</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="576"/>
        <source> Preview</source>
        <translation> Preview</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="583"/>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="38"/>
        <source>Your Logo:</source>
        <translation>Your Logo:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="71"/>
        <source>Logo Location:</source>
        <translation>Logo Location:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="92"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="99"/>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="106"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="128"/>
        <source>URL for Logo:</source>
        <translation>URL for Logo:</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="145"/>
        <source>Orlavi Team</source>
        <translation>Orlavi Team</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="94"/>
        <source>Orlavi</source>
        <translation>Orlavi</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="367"/>
        <source>Default Mode</source>
        <translation>Default Mode</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="367"/>
        <source>Guide Mode</source>
        <translation>Guide Mode</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="183"/>
        <source>Roaming headlines cannot be empty!</source>
        <translation>Roaming headlines cannot be empty!</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="185"/>
        <source>file name cannot be empty!</source>
        <translation>The file name cannot be empty!</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="187"/>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="205"/>
        <source>issue Address error!</source>
        <translation>The publish folder is not valid!</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="192"/>
        <source>Failed to create directory!</source>
        <translation>Failed to create directory!</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="381"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="381"/>
        <source>confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="387"/>
        <source>select a song</source>
        <translation>Select a song</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="397"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="398"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>Image File (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="66"/>
        <source>About Zelvano</source>
        <translation>About Zelvano</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="67"/>
        <source>Normal Vision</source>
        <translation>Normal Vision</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="68"/>
        <source>Little Planet</source>
        <translation>Little Planet</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="70"/>
        <source>Exit full screen</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="71"/>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>ZLVStartDialog</name>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="26"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="61"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="441"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="56"/>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="87"/>
        <source>Preview</source>
        <translation>Browse</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="102"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="320"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="107"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="115"/>
        <source>Open Project...</source>
        <translation>Open Project...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="147"/>
        <source>Recent Projects</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="181"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>The project name cannot be empty, please re-enter</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="184"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>The project name contains special characters, please re-enter</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="195"/>
        <source>project path cannot be empty</source>
        <translation>The project path cannot be empty</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="198"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>The project path contains special characters, please re-enter</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="201"/>
        <source>project path is not exist</source>
        <translation>The project path does not exist</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="150"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>project path is already exist!</source>
        <translation>The project path already exists!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="151"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="320"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Version Exceptions!</source>
        <translation>Version mismatch!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <source>No write permission for project path!</source>
        <translation>No write permission for the project path!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>project is updata, do you wana save?</source>
        <translation>The project has changed. Do you want to save it?</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="287"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <source>project already open</source>
        <translation>The project is already open</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>tishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <source>the project is not exist!</source>
        <translation>The project does not exist!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>confime</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>the project already open!</source>
        <translation>The project is already open!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="404"/>
        <source>open project</source>
        <translation>Open Project</translation>
    </message>
</context>
<context>
    <name>ZelvanoDialog</name>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="35"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.cpp" line="26"/>
        <source>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</source>
        <translation>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/shell/main.cpp" line="81"/>
        <source>You have already run this application on your computer.</source>
        <translation>You have already run this application on your computer.</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="99"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="100"/>
        <source>Initializing program information...</source>
        <translation>Initializing program information...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="101"/>
        <source>Loading the language file...</source>
        <translation>Loading the language file...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="102"/>
        <source>Setting program style...</source>
        <translation>Setting program style...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="105"/>
        <source>Detecting file association...</source>
        <translation>Detecting file association...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="108"/>
        <source>Processing command line parameters...</source>
        <translation>Processing command line parameters...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="115"/>
        <source>Starting the main thread...</source>
        <translation>Starting the main thread...</translation>
    </message>
</context>
</TS>

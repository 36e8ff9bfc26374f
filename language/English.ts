<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountLoginWidget</name>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="+9"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="+22"/>
        <location line="+71"/>
        <source>Log in to upload</source>
        <translation>Log in to upload</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="-68"/>
        <source>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</source>
        <translation>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The login page&apos;s address is not a secure one, so it is not opened.</source>
        <translation>The login page&apos;s address is not a secure one, so it is not opened.</translation>
    </message>
    <message>
        <source>The upload service did not give its login page: %1 Close this window and try again later.</source>
        <translation>The upload service did not give its login page: %1 Close this window and try again later.</translation>
    </message>
</context>
<context>
    <name>AutoMapLoc</name>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+28"/>
        <source>Automatically match the map location for the scene with GPS information</source>
        <translation>Automatically match the map location for the scene with GPS information</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply to the current scene</source>
        <translation>Apply to the current scene</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to the current group</source>
        <translation>Apply to the current group</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to all scenes</source>
        <translation>Apply to all scenes</translation>
    </message>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+0"/>
        <source>This scene&apos;s picture carries no GPS position, so it cannot be placed automatically.</source>
        <translation>This scene&apos;s picture carries no GPS position, so it cannot be placed automatically.</translation>
    </message>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+0"/>
        <source>No GPS position in this picture</source>
        <translation>No GPS position in this picture</translation>
    </message>
</context>
<context>
    <name>CefWebView</name>
    <message>
        <location filename="../src/browser/cefwebview.cpp" line="+156"/>
        <source>Developer tools</source>
        <translation>Developer tools</translation>
    </message>
</context>
<context>
    <name>ChangeSceneHpItem</name>
    <message>
        <location filename="../src/hotspots/changescenehpitem.cpp" line="+54"/>
        <source>Scene Transfer Hotspot</source>
        <translation>Scene Transfer Hotspot</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Leads to no scene</source>
        <translation>Leads to no scene</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To %1</source>
        <translation>To %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Style:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go to:</source>
        <translation>Go to:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text hint:</source>
        <translation>Text hint:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit the View of destination:</source>
        <translation>Edit the View of destination:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display little planet effect when 
switching into the current scene.</source>
        <translation>Display little planet effect when 
switching into the current scene.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Indicator</source>
        <translation>Show Indicator</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+139"/>
        <source>go to </source>
        <translation>go to </translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Draw as an area</source>
        <translation>Draw as an area</translation>
    </message>
</context>
<context>
    <name>CheckedFileCopy</name>
    <message>
        <source>something else is already there</source>
        <translation>something else is already there</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 is gone</source>
        <translation>%1 is gone</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>CheckedFileWriter</name>
    <message>
        <location filename="../src/utils/checkedfilewriter.cpp" line="+25"/>
        <source>the disk did not take the data</source>
        <translation>the disk did not take the data</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the picture could not be encoded</source>
        <translation>the picture could not be encoded</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no file name</source>
        <translation>no file name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be made</source>
        <translation>the file cannot be made</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the file could not be replaced</source>
        <translation>the file could not be replaced</translation>
    </message>
</context>
<context>
    <name>CircleSlider</name>
    <message>
        <location filename="../src/widgets/circleslider.cpp" line="+339"/>
        <location line="+16"/>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>CommonalityMessageDlg</name>
    <message>
        <location filename="../src/widgets/commonalitymessagedlg.ui" line="+9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>CustomHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+14"/>
        <source>Custom Hotspot</source>
        <translation>Custom Hotspot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Webpage URL:</source>
        <translation>Webpage URL:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pls input the hint text</source>
        <translation>Please enter the hint text</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Display in a new window</source>
        <translation>Display in a new window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display in a pop-up window</source>
        <translation>Display in a pop-up window</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Embed Code:</source>
        <translation>Embed Code:</translation>
    </message>
</context>
<context>
    <name>CustomIconRow</name>
    <message>
        <location filename="../src/hotspots/customiconrow.cpp" line="+19"/>
        <source>Hotspot Icon Customization</source>
        <translation>Hotspot Icon Customization</translation>
    </message>
</context>
<context>
    <name>DescriptorTree</name>
    <message>
        <source>another file system is mounted there</source>
        <translation>another file system is mounted there</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>neither a file nor a folder</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>it cannot be removed</source>
        <translation>it cannot be removed</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>another file system is mounted at %1</source>
        <translation>another file system is mounted at %1</translation>
    </message>
    <message>
        <source>the root of a file system</source>
        <translation>the root of a file system</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <location filename="../src/utils/desktoptrash.cpp" line="+31"/>
        <source>it is not there</source>
        <translation>it is not there</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no trash can take it</source>
        <translation>no trash can take it</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>no trash folder could be made for it</source>
        <translation>no trash folder could be made for it</translation>
    </message>
    <message>
        <source>it reaches onto another file system (%1)</source>
        <translation>it reaches onto another file system (%1)</translation>
    </message>
</context>
<context>
    <name>ExplainTextWidget</name>
    <message>
        <location filename="../src/sceneeditor/explaintextwidget.cpp" line="+79"/>
        <source>Apply to the current scene</source>
        <translation>Apply to the current scene</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to the current group</source>
        <translation>Apply to the current group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply to all scenes</source>
        <translation>Apply to all scenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain effect</source>
        <translation>Rain effect</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snow effect</source>
        <translation>Snow effect</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Scene Introduction</source>
        <translation>Scene Introduction</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scence Name:</source>
        <translation>Scene Name:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text introduction:</source>
        <translation>Text introduction:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The written text will be automatically presented when you enter the scene.</source>
        <translation>The text is shown automatically when the scene is entered.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply text introduction to 
the current scene group</source>
        <translation>Apply the text introduction to 
the current scene group</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slect file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the audio introduction file(*.mp3).</source>
        <translation>Please select the audio introduction file (*.mp3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current audio file：</source>
        <translation>Current audio file:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Music Name</source>
        <translation>Music Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set the audio as the audio 
introduction or the background 
music for the current group.</source>
        <translation>Set the audio as the audio 
introduction or the background 
music of the current group.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Effect settings</source>
        <translation>Effect settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display little planet effects when 
switching into the current scene.</source>
        <translation>Show the little planet effect when 
switching into the current scene.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add scene effect:</source>
        <translation>Add scene effect:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture blurring tool:</source>
        <translation>Picture blurring tool:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vertical angle limitation:</source>
        <translation>Vertical angle limits:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Horizontal angle limitation:</source>
        <translation>Horizontal angle limits:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The scene does not rotate initially</source>
        <translation>The scene does not rotate initially</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Initial View:</source>
        <translation>Initial View:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan:</source>
        <translation>Pan:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt:</source>
        <translation>Tilt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fov:</source>
        <translation>Fov:</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Pan: %1</source>
        <translation>Pan: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt: %1</source>
        <translation>Tilt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fov: %1</source>
        <translation>Fov: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>select a song</source>
        <translation>Select a song</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1° to %2°</source>
        <translation>%1° to %2°</translation>
    </message>
</context>
<context>
    <name>FloorPlanStore</name>
    <message>
        <location filename="../src/model/records/floorplanstore.cpp" line="+148"/>
        <source>the Map folder is a link to a folder outside the project, and nothing is written there: %1</source>
        <translation>the Map folder is a link to a folder outside the project, and nothing is written there: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>it cannot be copied to %1: %2</source>
        <translation>it cannot be copied to %1: %2</translation>
    </message>
    <message>
        <source>the scene group is gone</source>
        <translation>the scene group is gone</translation>
    </message>
</context>
<context>
    <name>GroupBkgWgt</name>
    <message>
        <location filename="../src/scenelist/groupbkgwgt.cpp" line="+35"/>
        <source>Group Name</source>
        <translation>Group Name</translation>
    </message>
</context>
<context>
    <name>GroupManger</name>
    <message>
        <location filename="../src/model/records/groupmanger.cpp" line="+21"/>
        <source>group%1</source>
        <translation>group%1</translation>
    </message>
</context>
<context>
    <name>HPInSceneWidget</name>
    <message>
        <location filename="../src/hotspots/hpinscenewidget.cpp" line="+46"/>
        <source>Hotspot(s) in this scene</source>
        <translation>Hotspot(s) in this scene</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Scene</source>
        <translation>Current Scene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Group</source>
        <translation>Current Group</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>thishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>are you sure delete hot point?</source>
        <translation>Are you sure you want to delete this hotspot?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HTTPManger</name>
    <message>
        <location filename="../src/platform/httpmanger.cpp" line="+117"/>
        <location line="+35"/>
        <source>service address not allowed</source>
        <translation>Service address not allowed</translation>
    </message>
    <message numerus="yes">
        <location line="+158"/>
        <source>The service did not answer within %n second(s). Check the connection to the internet and try again.</source>
        <translation>
            <numerusform>The service did not answer within %n second. Check the connection to the internet and try again.</numerusform>
            <numerusform>The service did not answer within %n seconds. Check the connection to the internet and try again.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service&apos;s reply is larger than %1 KiB, so it was not read.</source>
        <translation>The service&apos;s reply is larger than %1 KiB, so it was not read.</translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <translation>The service could not be asked: %1</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation> could not be opened</translation>
    </message>
    <message>
        <source>The service sent the request elsewhere (HTTP %1) without saying where; it was not followed.</source>
        <translation>The service sent the request elsewhere (HTTP %1) without saying where; it was not followed.</translation>
    </message>
    <message>
        <source>The service sent the request on to %1 (HTTP %2); the program does not follow it there.</source>
        <translation>The service sent the request on to %1 (HTTP %2); the program does not follow it there.</translation>
    </message>
    <message>
        <source>The service replied with HTTP status %1, which is no answer.</source>
        <translation>The service replied with HTTP status %1, which is no answer.</translation>
    </message>
</context>
<context>
    <name>HotspotItemWidget</name>
    <message>
        <location filename="../src/hotspots/hotspotitemwidget.cpp" line="+65"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The pictures could not be saved: %1</source>
        <translation>The pictures could not be saved: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>Image File (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text hint:</source>
        <translation>Text hint:</translation>
    </message>
</context>
<context>
    <name>HotspotMedia</name>
    <message>
        <location filename="../src/hotspots/hotspotmedia.cpp" line="+67"/>
        <source>%1 is a link to a folder outside the project, or lies outside it; nothing is written there</source>
        <translation>%1 is a link to a folder outside the project, or lies outside it; nothing is written there</translation>
    </message>
    <message>
        <source>The pictures of %1 are not replaced: another project file in the project&apos;s folder shows them too.</source>
        <translation>The pictures of %1 are not replaced: another project file in the project&apos;s folder shows them too.</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>the folder %1 could not be made</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>%1 could not be copied to %2</translation>
    </message>
    <message>
        <source>cannot replace %1: it lies behind a link or outside the project</source>
        <translation>%1 is not replaced: it lies behind a link or outside the project</translation>
    </message>
    <message>
        <source>cannot replace %1 while the project is being saved</source>
        <translation>%1 is not replaced while the project is being saved</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 holds a replacement the saved project does not settle</source>
        <translation>%1 is not replaced: %2 holds a replacement the saved project does not settle</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 is not replaced: %2</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <translation>%1 could not be copied</translation>
    </message>
</context>
<context>
    <name>IconCustomDlg</name>
    <message>
        <location filename="../src/hotspots/iconcustomdlg.cpp" line="+39"/>
        <location line="+10"/>
        <source>Hotspot Icon Customization</source>
        <translation>Hotspot Icon Customization</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expand all</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scene Transfer Hotspot</source>
        <translation>Scene Transfer Hotspot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image/Album Hotspot</source>
        <translation>Image/Album Hotspot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Hotspot</source>
        <translation>Text Hotspot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Hotspot</source>
        <translation>Video Hotspot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object Model Hotspot</source>
        <translation>Object Model Hotspot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom Hotspot</source>
        <translation>Custom Hotspot</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Narrow All</source>
        <translation>Collapse All</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expand All</source>
        <translation>Expand All</translation>
    </message>
</context>
<context>
    <name>IconCustomTreeItemWidget</name>
    <message>
        <location filename="../src/hotspots/iconcustomtreeitemwidget.cpp" line="+47"/>
        <location line="+78"/>
        <source>Select the image for the normal state</source>
        <translation>Select the image for the normal state</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Select the image for the active state</source>
        <translation>Select the image for the active state</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image (*.png *.jpg *.gif)</source>
        <translation>Image (*.png *.jpg *.gif)</translation>
    </message>
</context>
<context>
    <name>IssueSuccessDlg</name>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="+9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Issue</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Congratulations, the release was successful.</source>
        <translation>Congratulations, the release was successful.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View Now</source>
        <translation>View Now</translation>
    </message>
</context>
<context>
    <name>JpegLosslessTurn</name>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 cannot be opened</translation>
    </message>
    <message>
        <source>%1 is too large to be turned upright</source>
        <translation>%1 is too large to be turned upright</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>the orientation %1 is not one to turn by</source>
        <translation>the orientation %1 is not one the picture can be turned by</translation>
    </message>
    <message>
        <source>the JPEG library cannot be started</source>
        <translation>the JPEG library cannot be started</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; pictures stored on their side or upside down are turned upright up to %3 x %4 pixels</source>
        <translation>it is %1 x %2 pixels; pictures stored on their side or upside down are turned upright up to %3 x %4 pixels</translation>
    </message>
    <message>
        <source>it cannot be turned upright (%1)</source>
        <translation>it cannot be turned upright (%1)</translation>
    </message>
    <message>
        <source>the turned picture cannot be read (%1)</source>
        <translation>the turned picture cannot be read (%1)</translation>
    </message>
</context>
<context>
    <name>ListItemAdd</name>
    <message>
        <location filename="../src/scenelist/listitemadd.cpp" line="+76"/>
        <source>Add Scene(s)</source>
        <translation>Add Scene(s)</translation>
    </message>
</context>
<context>
    <name>ListItemScene</name>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="+420"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>Image File (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture of scene &quot;%1&quot; was not replaced with %2. %3</source>
        <translation>The picture of scene &quot;%1&quot; was not replaced with %2. %3</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <location filename="../src/widgets/loadingdialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>MainDlgConfig</name>
    <message>
        <source>the project is open read-only, because another program has it open</source>
        <translation>the project is open read-only, because another program has it open</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="+302"/>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About ZLV</source>
        <translation>About ZLV</translation>
    </message>
</context>
<context>
    <name>MenuContentList</name>
    <message>
        <location filename="../src/tour/menucontentlist.cpp" line="+102"/>
        <source>thishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whether to delete this menu content?</source>
        <translation>Delete this menu content?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ModelHpItem</name>
    <message>
        <location filename="../src/hotspots/modelhpitem.cpp" line="+18"/>
        <source>Object Model Hotspot</source>
        <translation>Object Model Hotspot</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select images for the model</source>
        <translation>Select images for the model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file is selected</source>
        <translation>No file is selected</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show object model</source>
        <translation>Show object model</translation>
    </message>
</context>
<context>
    <name>PanoramaImporter</name>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="+87"/>
        <source>%1 is not imported: it is not a picture the program can read.</source>
        <translation>%1 is not imported: it is not a picture the program can read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>%1 is not imported: %2.</source>
        <translation>%1 is not imported: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not imported: no project is open.</source>
        <translation>%1 is not imported: no project is open.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not imported: the file cannot be opened.</source>
        <translation>%1 is not imported: the file cannot be opened.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not imported: the folder %2 cannot be made.</source>
        <translation>%1 is not imported: the folder %2 cannot be made.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not imported: it cannot be copied into %2.</source>
        <translation>%1 is not imported: it cannot be copied into %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is imported as scene %2, but %3 cannot be written into %4 (%5): the program shows no picture of the scene until its picture is replaced.</source>
        <translation>%1 is imported as scene %2, but %3 cannot be written into %4 (%5): the program shows no picture of the scene until its picture is replaced.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</source>
        <translation>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</translation>
    </message>
    <message>
        <source>%1 is not imported: it cannot be copied into %2 (%3).</source>
        <translation>%1 is not imported: it cannot be copied into %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is not imported: it cannot be turned upright into %2 (%3).</source>
        <translation>%1 is not imported: it cannot be turned upright into %2 (%3).</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>it cannot be opened: %1</translation>
    </message>
    <message>
        <source>%1 is turned upright without loss of quality, but its edge that does not fill a whole block of the JPEG coding is left out: it is imported as %2 x %3 pixels.</source>
        <translation>%1 is turned upright without loss of quality, but its edge that does not fill a whole block of the JPEG coding is cut off: it is imported as %2 x %3 pixels.</translation>
    </message>
</context>
<context>
    <name>PdfFileCheck</name>
    <message>
        <source>%1 is not a PDF file: its name does not end in .pdf.</source>
        <translation>%1 is not a PDF file: its name does not end in .pdf.</translation>
    </message>
    <message>
        <source>%1 is not a PDF file: it is not a file.</source>
        <translation>%1 is not a PDF file: it is not a file.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file: its content does not begin as a PDF does.</source>
        <translation>%1 is not a PDF file: its content does not begin as a PDF does.</translation>
    </message>
</context>
<context>
    <name>PdfHpItem</name>
    <message>
        <location filename="../src/hotspots/pdfhpitem.cpp" line="+24"/>
        <source>PDF Hotspot</source>
        <translation>PDF Hotspot</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Popup PDF File</source>
        <translation>Popup PDF File</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Use Local PDF File</source>
        <translation>Use Local PDF File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online PDF</source>
        <translation>Online PDF</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF URL:</source>
        <translation>PDF URL:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select PDF for Uploading:</source>
        <translation>Select PDF for Uploading:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Select PDF for Uploading</source>
        <translation>Select PDF for Uploading</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The PDF could not be copied into the project: %1</source>
        <translation>The PDF could not be copied into the project: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only a PDF file can be chosen. %1</source>
        <translation>Only a PDF file can be chosen. %1</translation>
    </message>
</context>
<context>
    <name>PhoneWidget</name>
    <message>
        <location filename="../src/preview/phonewidget.cpp" line="+17"/>
        <source>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</source>
        <translation>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</translation>
    </message>
</context>
<context>
    <name>ModelListWidget</name>
    <message>
        <location filename="../src/hotspots/modellistwidget.cpp" line="+32"/>
        <source>This picture cannot be shown</source>
        <translation>This picture cannot be shown</translation>
    </message>
</context>
<context>
    <name>PhotoHpItem</name>
    <message>
        <location filename="../src/hotspots/photohpitem.cpp" line="+16"/>
        <source>Image/Album Hotspot</source>
        <translation>Image/Album Hotspot</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Pls upload image(s)</source>
        <translation>Please upload image(s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show detail image</source>
        <translation>Show detail image</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="+22"/>
        <source>it is not a picture the program can read</source>
        <translation>it is not a picture the program can read</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its size cannot be read</source>
        <translation>its size cannot be read</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</source>
        <translation>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the file is damaged or incomplete (%1)</source>
        <translation>the file is damaged or incomplete (%1)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</source>
        <translation>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</translation>
    </message>
    <message>
        <source>its name cannot be read in this locale (it is not written in the system&apos;s character encoding); rename the file and choose it again</source>
        <translation>its name cannot be read in this locale (it is not written in the system&apos;s character encoding); rename the file and choose it again</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>the file is gone</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>it cannot be opened: %1</translation>
    </message>
</context>
<context>
    <name>PlaneWidget</name>
    <message>
        <location filename="../src/preview/planewidget.cpp" line="+17"/>
        <source>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</source>
        <translation>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</translation>
    </message>
</context>
<context>
    <name>PlanerMapWgt</name>
    <message>
        <location filename="../src/sceneeditor/planermapwgt.cpp" line="+57"/>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Item</source>
        <translation>&amp;Item</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>trun</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>please select a map</source>
        <translation>Please select a floor plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>select file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The floor plan picture could not be used: %1</source>
        <translation>The floor plan picture could not be used: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+13"/>
        <source>thishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>are you sure delete this map?</source>
        <translation>Are you sure you want to delete this floor plan?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A scene group can only add one plane map. If you need to add more than one map, please group the scene group and try again.</source>
        <translation>A scene group can only add one plane map. If you need to add more than one map, please group the scene group and try again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The floor plan picture %1 cannot be shown: %2.
Please select a map.</source>
        <translation>The floor plan picture %1 cannot be shown: %2.
Please select a map.</translation>
    </message>
    <message>
        <source>%1 cannot be the floor plan: %2.</source>
        <translation>%1 cannot be the floor plan: %2.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../src/preview/previewdialog.ui" line="+9"/>
        <location line="+23"/>
        <location filename="../src/preview/previewdialog.cpp" line="+28"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Smartphone</source>
        <translation>Smartphone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>ProblemListDialog</name>
    <message>
        <location filename="../src/widgets/problemlistdialog.cpp" line="+45"/>
        <source>%1 problems were met:</source>
        <translation>%1 problems were met:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../src/widgets/progressdialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../src/widgets/progressdialog.cpp" line="+18"/>
        <source>Publishing...</source>
        <translation>Publishing...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../src/widgets/progressdialog.cpp" line="+31"/>
        <source>VR uploading...</source>
        <translation>Uploading the VR tour...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>is out of.....</source>
        <translation>is being exported.....</translation>
    </message>
</context>
<context>
    <name>ProjectHold</name>
    <message>
        <source>Project in use</source>
        <translation>Project in use</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>on this computer</source>
        <translation>on this computer</translation>
    </message>
    <message>
        <source>on the computer %1</source>
        <translation>on the computer %1</translation>
    </message>
    <message>
        <source>The project %1 may be open in another program: its folder holds a lock file that cannot be read, %2. Open the project read-only? You can look at it and keep a copy with Save As, but not save it. If no other program has it open, remove that file and open the project again.</source>
        <translation>The project %1 may be open in another program: its folder holds a lock file that cannot be read, %2. Open the project read-only? You can look at it and keep a copy with Save As, but not save it. If no other program has it open, remove that file and open the project again.</translation>
    </message>
    <message>
        <source>The project %1 is open in another program: process %2 of the user %3 %4 has held it since %5. Open the project read-only? You can look at it and keep a copy with Save As, but not save it; what the other program has not saved yet stays as it is.</source>
        <translation>The project %1 is open in another program: process %2 of the user %3 %4 has held it since %5. Open the project read-only? You can look at it and keep a copy with Save As, but not save it; what the other program has not saved yet stays as it is.</translation>
    </message>
</context>
<context>
    <name>ProjectManger</name>
    <message>
        <source>%1 was kept: the project names %2 in its place, which is not on disk.</source>
        <translation>%1 was kept: the project names %2 in its place, which is not on disk.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/projectmanger.cpp" line="+1"/>
        <source>the import of %n panorama(s)</source>
        <translation>
            <numerusform>the import of %n panorama</numerusform>
            <numerusform>the import of %n panoramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/projectfilereader.cpp" line="+222"/>
        <source>%n scene folder(s) that &quot;%1&quot; does not list were moved to the trash, to %2. Take them back from there if you still need them.</source>
        <translation>
            <numerusform>%n scene folder that &quot;%1&quot; does not list was moved to the trash, to %2. Take it back from there if you still need it.</numerusform>
            <numerusform>%n scene folders that &quot;%1&quot; does not list were moved to the trash, to %2. Take them back from there if you still need them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n scene folder(s) that &quot;%1&quot; does not list could not be moved to the trash and stay where they are, in %2: %3. The desktop&apos;s trash did not take them, and the program deletes nothing that may still be yours. Remove them yourself if you no longer need them.</source>
        <translation>
            <numerusform>%n scene folder that &quot;%1&quot; does not list could not be moved to the trash and stays where it is, in %2: %3. The desktop&apos;s trash did not take it, and the program deletes nothing that may still be yours. Remove it yourself if you no longer need it.</numerusform>
            <numerusform>%n scene folders that &quot;%1&quot; does not list could not be moved to the trash and stay where they are, in %2: %3. The desktop&apos;s trash did not take them, and the program deletes nothing that may still be yours. Remove them yourself if you no longer need them.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="+182"/>
        <source>%1 (copy).zlv</source>
        <translation>%1 (copy).zlv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (copy %2).zlv</source>
        <translation>%1 (copy %2).zlv</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</source>
        <translation>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</translation>
    </message>
    <message>
        <location filename="../src/shell/projectmessagebox.cpp" line="+17"/>
        <source>tishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="-59"/>
        <source> scene already exist</source>
        <translation> scene already exists</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the project&apos;s folder cannot be read as a project file, so nobody can tell which files of the folder it needs. Until it can be read, nothing the program removes from the folder is deleted: it goes to the trash, %2.</source>
        <translation>&quot;%1&quot; in the project&apos;s folder cannot be read as a project file, so nobody can tell which files of the folder it needs. Until it can be read, nothing the program removes from the folder is deleted: it goes to the trash, %2.</translation>
    </message>
</context>
<context>
    <name>PublishPathRules</name>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="+56"/>
        <source>The output name &quot;%1&quot; must be a plain folder name.</source>
        <translation>The output name &quot;%1&quot; must be a plain folder name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The publish folder is not set.</source>
        <translation>The publish folder is not set.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder &quot;%1&quot; holds the project; choose another folder.</source>
        <translation>The output folder &quot;%1&quot; holds the project; choose another folder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder &quot;%1&quot; holds the application; choose another folder.</source>
        <translation>The output folder &quot;%1&quot; holds the application; choose another folder.</translation>
    </message>
    <message>
        <source>The publish folder &quot;%1&quot; must be a full path, such as &quot;%2&quot;.</source>
        <translation>The publish folder &quot;%1&quot; must be a full path, such as &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="+14"/>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The hyperlink is empty.</source>
        <translation>The hyperlink is empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/model/records/mapdata.cpp" line="+17"/>
        <source>baiduMap</source>
        <translation>Baidu Map</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>googleMap</source>
        <translation>Google Map</translation>
    </message>
    <message>
        <location filename="../src/widgets/filedialogs.cpp" line="+17"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>open Directory</source>
        <translation>Open Folder</translation>
    </message>
</context>
<context>
    <name>RadarView</name>
    <message>
        <location filename="../src/sceneeditor/radarview.cpp" line="+21"/>
        <source>Current radar viewport</source>
        <translation>Current radar viewport</translation>
    </message>
</context>
<context>
    <name>SceneIdCensus</name>
    <message>
        <location filename="../src/model/disk/sceneidcensus.cpp" line="+24"/>
        <location line="+6"/>
        <source>its list of groups is damaged</source>
        <translation>its list of groups is damaged</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a scene has no id, or its id is not a whole number</source>
        <translation>a scene has no id, or its id is not a whole number</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the scene id %1 is out of range</source>
        <translation>the scene id %1 is out of range</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the scene id %1 is used by two scenes</source>
        <translation>the scene id %1 is used by two scenes</translation>
    </message>
</context>
<context>
    <name>SceneListWidget</name>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+86"/>
        <location line="+542"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+309"/>
        <source>Dissolve Group</source>
        <translation>Dissolve Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top</source>
        <translation>Move to Top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add New Group</source>
        <translation>Add New Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Establish Sisterhood</source>
        <translation>Create Sister Scenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dissolve Sisterhood</source>
        <translation>Dissolve Sister Scenes</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+6"/>
        <location line="+268"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Deleting the scene will also delete the relevant hotspots, 
radars and guide points. Are you sure you want to delete it?</source>
        <translation>Deleting the scene will also delete the related hotspots, 
radars and guide points. Are you sure you want to delete it?</translation>
    </message>
    <message>
        <location line="-297"/>
        <location line="+299"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Executing this command will clear all hotspots.
Do you want to continue?</source>
        <translation>Executing this command will clear all hotspots.
Do you want to continue?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one, then add the scenes.</source>
        <translation>No project is open. Create a new project or open one, then add the scenes.</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+0"/>
        <source>No scene was added: the folder %1 cannot be made.</source>
        <translation>No scene was added: the folder %1 cannot be made.</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistcommands.cpp" line="+0"/>
        <source>These sister scenes are deleted with it, with their folders: %1.</source>
        <translation>These sister scenes are deleted with it, together with their folders: %1.</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistcommands.cpp" line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SceneManage</name>
    <message>
        <location filename="../src/model/records/scenemanage.cpp" line="+187"/>
        <source>Sister Scene Switching</source>
        <translation>Sister Scene Switching</translation>
    </message>
</context>
<context>
    <name>ScenePictureReplacer</name>
    <message>
        <location filename="../src/scenelist/scenepicturereplacer.cpp" line="+88"/>
        <source>The scene has no record.</source>
        <translation>The scene has no record.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No project is open.</source>
        <translation>No project is open.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is one of the scene&apos;s own files and cannot be its panorama.</source>
        <translation>%1 is one of the scene&apos;s own files and cannot be its panorama.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scene&apos;s folder %1 is a link to a folder outside the project, or lies outside it; the files there may be yours, so nothing in it is replaced.</source>
        <translation>The scene&apos;s folder %1 is a link to a folder outside the project, or lies outside it; the files there may be yours, so nothing in it is replaced.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 cannot be made.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>%1 cannot be read as a picture: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture of the scene is not replaced while the project is being saved; try again when the save has finished.</source>
        <translation>The picture of the scene is not replaced while the project is being saved; try again when the save has finished.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture of the scene is not replaced: %1 holds an earlier replacement that the saved project does not settle.</source>
        <translation>The picture of the scene is not replaced: %1 holds an earlier replacement that the saved project does not settle.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+38"/>
        <source>The picture of the scene is not replaced: %1.</source>
        <translation>The picture of the scene is not replaced: %1.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>The new files of %1 cannot be written: %2</source>
        <translation>The new files of %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 cannot be used: %2.</translation>
    </message>
</context>
<context>
    <name>SlidingDoorItem</name>
    <message>
        <location filename="../src/hotspots/slidingdooritem.cpp" line="+27"/>
        <source>Picture Map Hotspot</source>
        <translation>Picture Map Hotspot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sliding Door Hotspot</source>
        <translation>Sliding Door Hotspot</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pls upload images</source>
        <translation>Please upload images</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace picture</source>
        <translation>Replace picture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove picture</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whether or not to drag</source>
        <translation>Whether or not to drag</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please try to click.</source>
        <translation>Please try to click.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pls try to open the door.</source>
        <translation>Please try to open the door.</translation>
    </message>
</context>
<context>
    <name>StagedReplacement</name>
    <message>
        <location filename="../src/model/jobs/stagedreplacement.cpp" line="+110"/>
        <source>%1 lies behind a link or outside the project</source>
        <translation>%1 lies behind a link or outside the project</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <location line="+59"/>
        <source>%1 cannot be prepared</source>
        <translation>%1 cannot be prepared</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1 is still used elsewhere and stays</source>
        <translation>%1 is still used elsewhere and stays</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 cannot be prepared: %2</source>
        <translation>%1 cannot be prepared: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be moved aside</source>
        <translation>%1 cannot be moved aside</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+23"/>
        <source>%1 cannot be put in place</source>
        <translation>%1 cannot be put in place</translation>
    </message>
    <message>
        <source>%1 is used by another project file in the project&apos;s folder and stays</source>
        <translation>%1 is used by another project file in the project&apos;s folder and stays</translation>
    </message>
    <message>
        <source>the project names neither the old nor the new content</source>
        <translation>the project names neither the old nor the new content</translation>
    </message>
    <message>
        <source>its record cannot be read</source>
        <translation>its record cannot be read</translation>
    </message>
    <message>
        <source>its work folder cannot be cleared</source>
        <translation>its work folder cannot be cleared</translation>
    </message>
    <message>
        <source>another project file of the folder names %1, so the saved one cannot take its place</source>
        <translation>another project file of the folder names %1, so the saved one cannot take its place</translation>
    </message>
    <message>
        <source>not every file could be moved back</source>
        <translation>not every file could be moved back</translation>
    </message>
    <message>
        <source>its work folder cannot be removed</source>
        <translation>its work folder cannot be removed</translation>
    </message>
    <message>
        <source>another project file of the folder names %1 of the old content, and the new content has its name</source>
        <translation>another project file of the folder names %1 of the old content, and the new content has its name</translation>
    </message>
    <message>
        <source>not every file could be moved back, or a project file of the folder names it</source>
        <translation>not every file could be moved back, or a project file of the folder names it</translation>
    </message>
    <message>
        <source>a folder of it is a link that leads elsewhere</source>
        <translation>a folder of it is a link that leads elsewhere</translation>
    </message>
    <message>
        <source>its list of new files cannot be read</source>
        <translation>its list of new files cannot be read</translation>
    </message>
    <message>
        <source>its list of new files names %1, which is not in the folder</source>
        <translation>its list of new files names %1, which is not in the folder</translation>
    </message>
</context>
<context>
    <name>StreetViewHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+60"/>
        <source>Street View Hotspot</source>
        <translation>Street View Hotspot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Street View URL</source>
        <translation>Street View URL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show Streetview</source>
        <translation>Show Street View</translation>
    </message>
</context>
<context>
    <name>StyleGrid</name>
    <message>
        <location filename="../src/hotspots/stylegrid.cpp" line="+86"/>
        <source>Draw as an area</source>
        <translation>Draw as an area</translation>
    </message>
</context>
<context>
    <name>StyledHpItem</name>
    <message>
        <location filename="../src/hotspots/styledhpitem.cpp" line="+37"/>
        <source>Style:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Show Indicator</source>
        <translation>Show Indicator</translation>
    </message>
</context>
<context>
    <name>TextPhItem</name>
    <message>
        <location filename="../src/hotspots/texthpitem.cpp" line="+17"/>
        <source>Text Hotspot</source>
        <translation>Text Hotspot</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Display Mode:</source>
        <translation>Display Mode:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display picture and text</source>
        <translation>Display picture and text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display text only</source>
        <translation>Display text only</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text_Hotspot_MoreInfo</source>
        <translation>More information</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>More information</source>
        <translation>More information</translation>
    </message>
</context>
<context>
    <name>ThreadObject</name>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="+176"/>
        <source>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</source>
        <translation>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Release success!!!</source>
        <translation>Published successfully!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The panorama section is being sliced.</source>
        <translation>The panoramas are being sliced.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Scene %1 has no tiles, because its panorama could not be sliced; the tour is not published.</source>
        <translation>Scene %1 has no tiles, because its panorama could not be sliced; the tour is not published.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scene %1 has neither a panorama nor tiles; the tour is not published.</source>
        <translation>Scene %1 has neither a panorama nor tiles; the tour is not published.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The panorama %1 of scene %2 is damaged and is not sliced: %3</source>
        <translation>The panorama %1 of scene %2 is damaged and is not sliced: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The panorama %1 of scene %2 is wider than %3 pixels and is not sliced.</source>
        <translation>The panorama %1 of scene %2 is wider than %3 pixels and is not sliced.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The panorama %1 of scene %2 is not sliced: %3.</source>
        <translation>The panorama %1 of scene %2 is not sliced: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tiles of scene %1 could not be written into %2; the tour is not published.</source>
        <translation>The tiles of scene %1 could not be written into %2; the tour is not published.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 document create failed!</source>
        <translation>Failed to create the folder %1!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The published files are being output.</source>
        <translation>The published files are being written.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tour could not be written whole; %1 is left as it was.</source>
        <translation>The tour could not be written whole; %1 is left as it was.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list of the tour&apos;s files could not be written into %1 (%2); the next publish moves this tour to the trash instead of replacing it.</source>
        <translation>The list of the tour&apos;s files could not be written into %1 (%2); the next publish moves this tour to the trash instead of replacing it.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old tour could not be removed entirely; what is left of it is in %1.</source>
        <translation>The old tour could not be removed entirely; what is left of it is in %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 lies outside the output folder and is not copied.</source>
        <translation>%1 lies outside the output folder and is not copied.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be copied into the tour.</source>
        <translation>%1 could not be copied into the tour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a link that leads out of the project; it is left out of the tour.</source>
        <translation>%1 is a link that leads out of the project; it is left out of the tour.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to a folder that holds it; it is left out of the tour.</source>
        <translation>%1 is a link to a folder that holds it; it is left out of the tour.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The folder &quot;%1&quot; exists. Publishing replaces the tour in it; other files in it stay. Continue?</source>
        <translation>The folder &quot;%1&quot; exists. Publishing replaces the tour in it; other files in it stay. Continue?</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder &quot;%1&quot; exists. Publishing puts the new tour in it. This program cannot prove it wrote %2, so they go to the trash, not away. Other files in it stay. Continue?</source>
        <translation>The folder &quot;%1&quot; exists. Publishing puts the new tour in it. This program cannot prove it wrote %2, so they go to the trash, not away. Other files in it stay. Continue?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a link; it is left out of the upload.</source>
        <translation>%1 is a link; it is left out of the upload.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 compressed faild!</source>
        <translation>Failed to compress %1!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>please login VR</source>
        <translation>Please log in to VR first.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>filePath is not exist!</source>
        <translation>The file path does not exist!</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="+52"/>
        <source>The upload service sent an unreadable reply.</source>
        <translation>The upload service sent an unreadable reply.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The upload service sent no result code.</source>
        <translation>The upload service sent no result code.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The upload service sent no tour address.</source>
        <translation>The upload service sent no tour address.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The upload service sent a tour address that is not a secure web address, so it is not used.</source>
        <translation>The upload service sent a tour address that is not a secure web address, so it is not used.</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="+58"/>
        <source>Config/config.txt could not be read.</source>
        <translation>Config/config.txt could not be read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Config/config.js could not be written.</source>
        <translation>Config/config.js could not be written.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be read.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>%1 could not be written.</translation>
    </message>
    <message>
        <location filename="../src/tour/panoramatiler.cpp" line="+256"/>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a picture this program reads (%1)</source>
        <translation>it is not a picture this program reads (%1)</translation>
    </message>
    <message>
        <location filename="../src/tour/tourplayercopier.cpp" line="+96"/>
        <source>The player&apos;s pages are missing from %1; reinstall the program.</source>
        <translation>The player&apos;s pages are missing from %1; reinstall the program.</translation>
    </message>
    <message>
        <source>Scene %1 is not sliced: its folder holds the tiles of an earlier picture in %2, which another project file of the folder names or which cannot be moved to the trash; the tour is not published.</source>
        <translation>Scene %1 is not sliced: its folder holds the tiles of an earlier picture in %2, which another project file of the folder names or which cannot be moved to the trash; the tour is not published.</translation>
    </message>
    <message>
        <source>%1 is a folder; only the files the tour names are copied, so it is left out.</source>
        <translation>%1 is a folder; only the files the tour names are copied, so it is left out.</translation>
    </message>
    <message>
        <source>%1 It is left out of the tour.</source>
        <translation>%1 It is left out of the tour.</translation>
    </message>
    <message>
        <source>%1 is a web page; no file of the project is published as one, so it is left out.</source>
        <translation>%1 is a web page; no file of the project is published as one, so it is left out.</translation>
    </message>
    <message>
        <source>out of memory for bands of %1 pixels</source>
        <translation>not enough memory for rows of %1 pixels</translation>
    </message>
    <message numerus="yes">
        <source> (%n tile(s) of it could not be removed)</source>
        <translation>
            <numerusform> (%n tile of it could not be removed)</numerusform>
            <numerusform> (%n tiles of it could not be removed)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 could not be opened</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>issue File name: %1 is empty!</source>
        <translation>The tour&apos;s file name &quot;%1&quot; cannot be used: give a plain file name.</translation>
    </message>
    <message>
        <source> copy failed</source>
        <translation> could not be copied</translation>
    </message>
</context>
<context>
    <name>TourConfigWriter</name>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="+171"/>
        <source>No project is open.</source>
        <translation>No project is open.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The tour configuration &quot;%1&quot; could not be written: %2</source>
        <translation>The tour configuration &quot;%1&quot; could not be written: %2</translation>
    </message>
</context>
<context>
    <name>TourFolderSwap</name>
    <message>
        <location filename="../src/tour/tourfolderswap.cpp" line="+70"/>
        <source>Another publish is writing the tour %1 now. Wait until it has ended.</source>
        <translation>Another publish is writing the tour %1 now. Wait until it has ended.</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 in the folder %2 is not part of a tour this program wrote, and the new tour needs its name; nothing is replaced. Move it away, or choose another output name.</source>
        <translation>%1 in the folder %2 is not part of a tour this program wrote, and the new tour needs its name; nothing is replaced. Move it away, or choose another output name.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 in the folder %2 is not a file this program can prove it wrote, and it could not be moved to the trash (%3). Nothing is replaced or deleted. Move it away yourself, or choose another output name.</source>
        <translation>%1 in the folder %2 is not a file this program can prove it wrote, and it could not be moved to the trash (%3). Nothing is replaced or deleted. Move it away yourself, or choose another output name.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The tour published before is kept in %1.</source>
        <translation>The tour published before is kept in %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The folder %1 cannot be written. Choose another publish folder.</source>
        <translation>The folder %1 cannot be written. Choose another publish folder.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a folder of its own; the tour is not written over it. Choose another output name.</source>
        <translation>%1 is not a folder of its own; the tour is not written over it. Choose another output name.</translation>
    </message>
</context>
<context>
    <name>TourKeyPointsList</name>
    <message>
        <location filename="../src/sceneeditor/tourkeypointslist.cpp" line="+62"/>
        <source>Guide Points</source>
        <translation>Guide Points</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+256"/>
        <source>Preview the guide</source>
        <translation>Preview the guide</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Key Point</source>
        <translation>Key Point</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Pause the preview</source>
        <translation>Pause the preview</translation>
    </message>
</context>
<context>
    <name>TourMenuEntry</name>
    <message>
        <source>Not published: no Logo picture</source>
        <translation>Not published: no Logo picture</translation>
    </message>
    <message>
        <source>Not published: no title</source>
        <translation>Not published: no title</translation>
    </message>
    <message>
        <source>Placeholder address: no link</source>
        <translation>Placeholder address: no link</translation>
    </message>
    <message>
        <source>The tour leaves this entry out: its picture is not in the project&apos;s Logo folder.</source>
        <translation>The tour leaves this entry out: its picture is not in the project&apos;s Logo folder.</translation>
    </message>
    <message>
        <source>The tour leaves this entry out: it has no title.</source>
        <translation>The tour leaves this entry out: it has no title.</translation>
    </message>
    <message>
        <source>The tour shows this entry without a link: its address is a placeholder. Enter an address of your own to publish the link.</source>
        <translation>The tour shows this entry without a link: its address is a placeholder. Enter an address of your own to publish the link.</translation>
    </message>
    <message>
        <source>None of the menu&apos;s entries can be shown (each lacks a title or its picture), so the tour will have no menu. Give the entries a title on the skin page to show the menu.</source>
        <translation>None of the menu&apos;s entries can be shown (each lacks a title or its picture), so the tour will have no menu. Give the entries a title on the skin page to show the menu.</translation>
    </message>
</context>
<context>
    <name>TourProcessWgt</name>
    <message>
        <location filename="../src/sceneeditor/tourprocesswgt.cpp" line="+46"/>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Insert a key point here</source>
        <translation>Insert a key point here</translation>
    </message>
</context>
<context>
    <name>TourSettingsDlg</name>
    <message>
        <location filename="../src/sceneeditor/toursettingsdlg.cpp" line="+31"/>
        <location line="+16"/>
        <source>Guide Settings</source>
        <translation>Guide Settings</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide hot spots and skin when playing guide.</source>
        <translation>Hide hot spots and skin when playing guide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play the guide on a continuous loop.</source>
        <translation>Play the guide on a continuous loop.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn off background music and scenario audio 
during tour guide.</source>
        <translation>Turn off background music and scenario audio 
during tour guide.</translation>
    </message>
</context>
<context>
    <name>UnfinishedReplacements</name>
    <message>
        <source>%1, which the project names, is not on disk</source>
        <translation>%1, which the project names, is not on disk</translation>
    </message>
    <message>
        <source>the picture of scene %1</source>
        <translation>the picture of scene %1</translation>
    </message>
    <message>
        <source>the pictures of hotspot %1</source>
        <translation>the pictures of hotspot %1</translation>
    </message>
    <message>
        <source>another project file of the folder names %1 of the old content, and the new content has its name</source>
        <translation>another project file of the folder names %1 of the old content, and the new content has its name</translation>
    </message>
    <message>
        <source>an earlier replacement</source>
        <translation>an earlier replacement</translation>
    </message>
    <message>
        <source>its record is gone, and the trash does not take what is left</source>
        <translation>its record is gone, and the trash does not take what is left</translation>
    </message>
    <message>
        <source>An earlier replacement left %1 without its record; what it held may still be needed and was moved to the trash: %2.</source>
        <translation>An earlier replacement left %1 without its record; what it held may still be needed and was moved to the trash: %2.</translation>
    </message>
    <message>
        <source>The unfinished replacement of %1 cannot be settled: its record in %2 cannot be read, or names files that are not its own. Nothing was moved or deleted; the files in that folder stay there. Look through them, and remove the folder yourself once you no longer need them.</source>
        <translation>The unfinished replacement of %1 cannot be settled: its record in %2 cannot be read, or names files that are not its own. Nothing was moved or deleted; the files in that folder stay there. Look through them, and remove the folder yourself once you no longer need them.</translation>
    </message>
    <message>
        <source>The unfinished replacement of %1 could not be settled: %2. Nothing was deleted: the files in use stay in %3, and those set aside stay in %4.</source>
        <translation>The unfinished replacement of %1 could not be settled: %2. Nothing was deleted: the files in use stay in %3, and those set aside stay in %4.</translation>
    </message>
</context>
<context>
    <name>UpdataDialog</name>
    <message>
        <location filename="../src/shell/updatadialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ignor</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../src/shell/updatadialog.cpp" line="+45"/>
        <source>The latest version: </source>
        <translation>The latest version: </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>The update check failed</source>
        <translation>The update check failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>VideoPhItem</name>
    <message>
        <location filename="../src/hotspots/videophitem.cpp" line="+50"/>
        <source>Video Hotspot</source>
        <translation>Video Hotspot</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text hint:</source>
        <translation>Text hint:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>use locale vedio</source>
        <translation>Use a local video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>use intrnet vedion</source>
        <translation>Use an online video</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select Video for Uploading:</source>
        <translation>Select Video for Uploading:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Youtube Video URL:</source>
        <translation>YouTube video URL:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Embed Code:</source>
        <translation>Embed Code:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a panoramic video</source>
        <translation>This is a panoramic video</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Popup video</source>
        <translation>Popup video</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Select Video for Uploading</source>
        <translation>Select Video for Uploading</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video (*.mp4)</source>
        <translation>Video (*.mp4)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+58"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+8"/>
        <location line="+58"/>
        <source>The video could not be copied: %1</source>
        <translation>The video could not be copied: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <location line="+8"/>
        <location line="+57"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>A video file&apos;s address (.mp4, .webm) plays in the tour&apos;s own player; the page or id of a video on the video site plays in the site&apos;s player.</source>
        <translation>A video file&apos;s address (.mp4, .webm) plays in the tour&apos;s own player; the page or id of a video on the video site plays in the site&apos;s player.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A video file: it plays in the tour&apos;s own video player.</source>
        <translation>A video file: it plays in the tour&apos;s own video player.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A video of the video site: it plays in the site&apos;s player.</source>
        <translation>A video of the video site: it plays in the site&apos;s player.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither a video file (.mp4, .webm) nor a video of the video site: the tour can only open this address as a page.</source>
        <translation>Neither a video file (.mp4, .webm) nor a video of the video site: the tour can only open this address as a page.</translation>
    </message>
</context>
<context>
    <name>ViewLimitNote</name>
    <message>
        <location filename="../src/sceneeditor/viewlimitnote.cpp" line="+53"/>
        <source>The initial view lies outside the allowed range: it is turned to the nearest allowed direction.</source>
        <translation>The initial view lies outside the allowed range: it is turned to the nearest allowed direction.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every hotspot of this scene lies outside the allowed range: visitors cannot turn to face them.</source>
        <translation>Every hotspot of this scene lies outside the allowed range: visitors cannot turn to face them.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotspots outside the allowed range: %1 of %2. Visitors cannot turn to face them.</source>
        <translation>Hotspots outside the allowed range: %1 of %2. Visitors cannot turn to face them.</translation>
    </message>
</context>
<context>
    <name>WebHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+4"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show webpage</source>
        <translation>Show webpage</translation>
    </message>
</context>
<context>
    <name>WebMenuContentDlg</name>
    <message>
        <location filename="../src/tour/webmenucontentdlg.cpp" line="+105"/>
        <source>Menu Content</source>
        <translation>Menu Content</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter text or select a picture</source>
        <translation>Please enter text or select a picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tel</source>
        <translation>Tel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>email address</source>
        <translation>Email address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter a URL</source>
        <translation>Please enter a URL</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>Image File (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WebMenuContentWgt</name>
    <message>
        <location filename="../src/tour/webmenucontentwgt.cpp" line="+81"/>
        <source>Add Content</source>
        <translation>Add Content</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This entry points at a placeholder address and will not be published.</source>
        <translation>This entry points at a placeholder address and will not be published.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Placeholder address: not published</source>
        <translation>Placeholder address: not published</translation>
    </message>
</context>
<context>
    <name>WorkerJob</name>
    <message>
        <source>the project is open read-only, because another program has it open. Save As keeps your changes in a copy.</source>
        <translation>the project is open read-only, because another program has it open. Save As keeps your changes in a copy.</translation>
    </message>
    <message>
        <location filename="../src/model/workerjob.cpp" line="+344"/>
        <source>the folder already holds files; choose a new or empty folder</source>
        <translation>the folder already holds files; choose a new or empty folder</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>The project file &quot;%1&quot; is damaged: %2. No scene folder was removed; scenes it does not describe correctly may show no picture.</source>
        <translation>The project file &quot;%1&quot; is damaged: %2. No scene folder was removed; scenes it does not describe correctly may show no picture.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The project file &quot;%1&quot; holds %2 names longer than %3 characters. They are shortened to their first %3 characters; saving keeps the shortened names.</source>
        <translation>The project file &quot;%1&quot; holds %2 names longer than %3 characters. They are shortened to their first %3 characters; saving keeps the shortened names.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>&quot;%1&quot; is a link that leads to no folder; choose a new or empty folder</source>
        <translation>&quot;%1&quot; is a link that leads to no folder; choose a new or empty folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is a link to the folder &quot;%2&quot;, which already holds files; choose a new or empty folder</source>
        <translation>&quot;%1&quot; is a link to the folder &quot;%2&quot;, which already holds files; choose a new or empty folder</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the copy could not be made whole and was removed again; the project is as it was. Not copied: %1</source>
        <translation>the copy could not be made whole and was removed again; the project is as it was. Not copied: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the copy could not be made whole; the project is as it was. What was copied could not be removed entirely and is left in %1. Not copied: %2</source>
        <translation>the copy could not be made whole; the project is as it was. What was copied could not be removed entirely and is left in %1. Not copied: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 (a link that leads out of the project)</source>
        <translation>%1 (a link that leads out of the project)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (a link to a folder that holds it)</source>
        <translation>%1 (a link to a folder that holds it)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <location line="-91"/>
        <source>the copy&apos;s publish location could not be pointed at the copy; publishing the copy would replace the original&apos;s tour (%1: %2)</source>
        <translation>the copy&apos;s publish location could not be pointed at the copy; publishing the copy would replace the original&apos;s tour (%1: %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the project file %1 could not be written (%2)</source>
        <translation>the project file %1 could not be written (%2)</translation>
    </message>
    <message>
        <source>the copy&apos;s tour settings could not be written (%1: %2)</source>
        <translation>the copy&apos;s tour settings could not be written (%1: %2)</translation>
    </message>
    <message>
        <source>%1 (another disk or folder is mounted there)</source>
        <translation>%1 (another disk or folder is mounted there)</translation>
    </message>
    <message>
        <source>hotspot type error</source>
        <translation>A hotspot of a kind this program does not know was left out.</translation>
    </message>
    <message>
        <source>save as failed</source>
        <translation>The project could not be saved under a new name: no project is open or no folder was named.</translation>
    </message>
    <message>
        <source>save as target lies inside the project folder</source>
        <translation>The chosen folder lies inside the project&apos;s folder; choose a folder outside it.</translation>
    </message>
</context>
<context>
    <name>ZLVEditGroupDialog</name>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="+59"/>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The panorama has been successfully added to the group.</source>
        <translation>panorama(s) successfully added to the group.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+49"/>
        <source>edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>dissolve group</source>
        <translation>Dissolve Group</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>over</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>thishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to dissolve this group?</source>
        <translation>Are you sure you want to dissolve this group?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>confim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZLVFileUtils</name>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="+25"/>
        <source>something else is already there</source>
        <translation>something else is already there</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>a link that leads nowhere</source>
        <translation>a link that leads nowhere</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>neither a file nor a folder</source>
        <translation>neither a file nor a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+11"/>
        <source>%1 cannot be replaced</source>
        <translation>%1 cannot be replaced</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not a folder</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>the copy would lie inside it</source>
        <translation>the copy would lie inside it</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>no path</source>
        <translation>no path</translation>
    </message>
    <message>
        <source>it changed while it was copied</source>
        <translation>it changed while it was copied</translation>
    </message>
</context>
<context>
    <name>ZLVJson</name>
    <message>
        <location filename="../src/utils/zlvjson.cpp" line="+537"/>
        <source>arrays and objects nested more than %1 deep</source>
        <translation>arrays and objects nested more than %1 deep</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>longer than %1 bytes</translation>
    </message>
</context>
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="+8"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="+135"/>
        <location line="+740"/>
        <location line="+190"/>
        <location line="+7"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-936"/>
        <location line="+742"/>
        <location line="+188"/>
        <location line="+7"/>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Scenes Management</source>
        <translation>Scenes Management</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hotspots Management</source>
        <translation>Hotspots Management</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Relationship Map</source>
        <translation>Relationship Map</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skin Selection</source>
        <translation>Skin Selection</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Publish Settings</source>
        <translation>Publish Settings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="+70"/>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+84"/>
        <location line="+134"/>
        <location line="+13"/>
        <location line="+139"/>
        <location line="+20"/>
        <location line="+19"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-573"/>
        <location line="+81"/>
        <location line="+40"/>
        <location line="+11"/>
        <location line="+462"/>
        <location line="+7"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="-348"/>
        <location line="+18"/>
        <location line="+29"/>
        <location line="+58"/>
        <location line="+25"/>
        <location line="+177"/>
        <location line="+4"/>
        <location line="+27"/>
        <location line="+41"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-586"/>
        <location line="+66"/>
        <location line="+6"/>
        <location line="+34"/>
        <location line="+179"/>
        <location line="+33"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-173"/>
        <source>open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-381"/>
        <location line="+47"/>
        <source>The tour settings &quot;%1&quot; could not be written: %2</source>
        <translation>The tour settings &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>The project %1 was not saved: another program changed its file.</source>
        <translation>The project %1 was not saved: another program changed its file.</translation>
    </message>
    <message>
        <location line="+107"/>
        <location line="+19"/>
        <source>project is updata, do you wana save?</source>
        <translation>The project has changed. Do you want to save it?</translation>
    </message>
    <message>
        <location line="-422"/>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+391"/>
        <location line="+19"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="+431"/>
        <location line="+8"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+14"/>
        <location line="+33"/>
        <location line="+60"/>
        <location line="+19"/>
        <location line="+181"/>
        <location line="+33"/>
        <location line="+28"/>
        <location line="+13"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-589"/>
        <location line="+57"/>
        <location line="+15"/>
        <location line="+2"/>
        <location line="+211"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-695"/>
        <location line="+957"/>
        <source>The current content is saved</source>
        <translation>The current content is saved</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-254"/>
        <source>Another program changed the project file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</source>
        <translation>Another program changed the project file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Another program changed the project file &quot;%1&quot; since it was opened or saved here. Load its version (your changes here are lost) or keep yours?</source>
        <translation>Another program changed the project file &quot;%1&quot; since it was opened or saved here. Load its version (your changes here are lost) or keep yours?</translation>
    </message>
    <message>
        <location line="-129"/>
        <location line="+134"/>
        <source>Load theirs</source>
        <translation>Load theirs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep mine</source>
        <translation>Keep mine</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save your version as a copy beside &quot;%1&quot;, which stays as the other program left it, or write your version over it?</source>
        <translation>Save your version as a copy beside &quot;%1&quot;, which stays as the other program left it, or write your version over it?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save mine as a copy</source>
        <translation>Save mine as a copy</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+147"/>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The project %1 could not be saved: %2</source>
        <translation>The project %1 could not be saved: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-562"/>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The publish path is being configured.</source>
        <translation>The publish path is being configured.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The tour is published in %1. Open %2 there in a web browser to see it.</source>
        <translation>The tour is published in %1. Open %2 there in a web browser to see it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tour is written to %1, but with the problems reported before.</source>
        <translation>The tour is written to %1, but with the problems reported before.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 could not be opened: no program to show folders answered.</source>
        <translation>The folder %1 could not be opened: no program to show folders answered.</translation>
    </message>
    <message>
        <source>This project&apos;s settings name %1 as the folder to publish into. It lies outside the project and was not chosen for this project on this computer: the project may have been moved or copied, or come from someone else.
Publish the tour into this folder?</source>
        <translation>This project&apos;s settings name %1 as the folder to publish into. It lies outside the project and was not chosen for this project on this computer: the project may have been moved or copied, or come from someone else.
Publish the tour into this folder?</translation>
    </message>
    <message>
        <source>Publish there</source>
        <translation>Publish there</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-182"/>
        <source>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</source>
        <translation>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. Load its version (your changes to the tour settings here are lost) or write yours over it?</source>
        <translation>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. Load its version (your changes to the tour settings here are lost) or write yours over it?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>another program changed it again</source>
        <translation>another program changed it again</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>project already open</source>
        <translation>The project is already open</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>project not exist!</source>
        <translation>The project does not exist!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Exceptions!</source>
        <translation>The project belongs to another edition!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+359"/>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>The project could not be saved as &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The copy of the project is saved in %1.</source>
        <translation>The copy of the project is saved in %1.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>do you wanna save thr project?</source>
        <translation>Do you want to save the project?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="+201"/>
        <source>tishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>It&apos;s the latest version</source>
        <translation>It&apos;s the latest version</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+209"/>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+206"/>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+203"/>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <location line="-199"/>
        <location line="+200"/>
        <source>Save Project as...</source>
        <translation>Save Project as...</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+201"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>About Orlavi Zelvano</source>
        <translation>About Orlavi Zelvano</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for Update...</source>
        <translation>Check for Update...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help Topics...</source>
        <translation>Help Topics...</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+31"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+139"/>
        <source>Recent Projects</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+137"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+133"/>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Zelvano</source>
        <translation>About Zelvano</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+171"/>
        <source>About </source>
        <translation>About </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Update</source>
        <translation>Check for Update</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The user&apos;s guide is not installed: %1 is missing.</source>
        <translation>The user&apos;s guide is not installed: %1 is missing.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The user&apos;s guide could not be opened in a web browser. Open %1 in your browser to read it.</source>
        <translation>The user&apos;s guide could not be opened in a web browser. Open %1 in your browser to read it.</translation>
    </message>
    <message>
        <source>The project name &quot;%1&quot; cannot contain &quot;/&quot; or &quot;\&quot;. Choose another name.</source>
        <translation>The project name &quot;%1&quot; cannot contain &quot;/&quot; or &quot;\&quot;. Choose another name.</translation>
    </message>
    <message>
        <source>The tour configuration is being written.</source>
        <translation>The tour configuration is being written.</translation>
    </message>
    <message>
        <location filename="../src/shell/publishrunner.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one, then publish it.</source>
        <translation>No project is open. Create a new project or open one, then publish it.</translation>
    </message>
</context>
<context>
    <name>ZLVMakeXconfig</name>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="+28"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="+52"/>
        <source>Auto rotate</source>
        <translation>Auto rotate</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-1"/>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-3"/>
        <source>Rotate to the left</source>
        <translation>Rotate to the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-5"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-26"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Next scene</source>
        <translation>Next scene</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-8"/>
        <location line="+9"/>
        <source>Little planet</source>
        <translation>Little planet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-31"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Previous scene</source>
        <translation>Previous scene</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-27"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-17"/>
        <source>Rotate to the right</source>
        <translation>Rotate to the right</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-5"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Thumbnail</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-12"/>
        <location line="+9"/>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-15"/>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="+5"/>
        <source>VR mode</source>
        <translation>VR mode</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-8"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-1"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Menu Button</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thumbnail left shift</source>
        <translation>Scroll thumbnails left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thumbnail right shift</source>
        <translation>Scroll thumbnails right</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>close windows</source>
        <translation>Close window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hide navigate button</source>
        <translation>Hide navigation buttons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>load image...</source>
        <translation>Loading image...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left shift hotspot image</source>
        <translation>Previous hotspot image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right shift hotspot image</source>
        <translation>Next hotspot image</translation>
    </message>
    <message>
        <location filename="../src/tour/custombuttonsetimporter.cpp" line="+99"/>
        <source>Button pictures are not sufficient</source>
        <translation>Button pictures are not sufficient</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+36"/>
        <source>File:%1, error in picture format, failure to load.</source>
        <translation>File:%1, error in picture format, failure to load.</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-7"/>
        <source>Navigation buttons for computer</source>
        <translation>Navigation buttons for computer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Navigation buttons for smartphone（at most 5)</source>
        <translation>Navigation buttons for smartphone (at most 5)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Navigation buttons for tablet</source>
        <translation>Navigation buttons for tablet</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>Buttons Style</source>
        <translation>Buttons Style</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UI Layout</source>
        <translation>UI Layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Content</source>
        <translation>Menu Content</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Location</source>
        <translation>Menu Location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Left</source>
        <translation>Upper Left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Middle</source>
        <translation>Upper Middle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Right</source>
        <translation>Upper Right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Style</source>
        <translation>Menu Style</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>tishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>more than five</source>
        <translation>More than five</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>Select zip file for the custom skin</source>
        <translation>Select zip file for the custom skin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip (*.zip)</source>
        <translation>Zip (*.zip)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+15"/>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+11"/>
        <source>The folder &quot;%1&quot; for button sets cannot be created.</source>
        <translation>The folder &quot;%1&quot; for button sets cannot be created.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The preview &quot;%1&quot; of the button set cannot be written: %2</source>
        <translation>The preview &quot;%1&quot; of the button set cannot be written: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Detailed</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The supported file format is ZIP format without password.And the zip package should contain fifteen pictures in the format of png, JPG or bmp. The names of the pictures are in turn: auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout.</source>
        <translation>The supported file format is ZIP format without password.And the zip package should contain fifteen pictures in the format of png, JPG or bmp. The names of the pictures are in turn: auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I see!</source>
        <translation>I see!</translation>
    </message>
    <message>
        <source>File:%1 is %2 MB; a button picture may be at most %3 MB.</source>
        <translation>The file %1 is %2 MB; a button picture may be at most %3 MB.</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>The button pictures of the ZIP file come to more than %1 MB together; a button set may hold at most %1 MB.</source>
        <translation>The button pictures of the ZIP file come to more than %1 MB together; a button set may hold at most %1 MB.</translation>
    </message>
    <message>
        <source>File:%1 is %2 x %3 pixels; a button picture may be at most %4 x %4 pixels.</source>
        <translation>The file %1 is %2 x %3 pixels; a button picture may be at most %4 x %4 pixels.</translation>
    </message>
    <message>
        <source>File:%1 cannot be written into the button set: %2</source>
        <translation>The file %1 cannot be written into the button set: %2</translation>
    </message>
</context>
<context>
    <name>ZLVRunTime</name>
    <message>
        <location filename="../src/shell/zlvruntime.cpp" line="+42"/>
        <source>Zelvano</source>
        <translation>Zelvano</translation>
    </message>
</context>
<context>
    <name>ZLVSceneEditDlg</name>
    <message>
        <location filename="../src/sceneeditor/zlvsceneeditdlg.cpp" line="+155"/>
        <source>Scence info editing</source>
        <translation>Scene info editing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>trun scene</source>
        <translation>Switch scene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image photo</source>
        <translation>Picture album</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>model</source>
        <translation>Object model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>door</source>
        <translation>Sliding door</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Street View Hotspot</source>
        <translation>Street View Hotspot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL Hotspot</source>
        <translation>URL Hotspot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Hotspot</source>
        <translation>PDF Hotspot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Map Hotspot</source>
        <translation>Picture Map Hotspot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Initial angle</source>
        <translation>Initial angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baidu maps</source>
        <translation>Baidu maps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor Plan</source>
        <translation>Floor Plan</translation>
    </message>
    <message>
        <location line="+591"/>
        <source>Pause the preview</source>
        <translation>Pause the preview</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZLVSceneManage</name>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+124"/>
        <source>Operate</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ascending Order</source>
        <translation>Ascending Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descending Order</source>
        <translation>Descending Order</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 scenes are added successfully, click the images to edit the Initial View and Locations ect.</source>
        <translation>%1 scenes have been added. Click the images to edit the initial view, locations, etc.</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The project has been opened.</source>
        <translation>This project is already open.</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one to add scenes.</source>
        <translation>No project is open. Create a new project or open one to add scenes.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+0"/>
        <source>The project has %n scene(s). Click a picture to edit its initial view, locations and more.</source>
        <translation>
            <numerusform>The project has %n scene. Click a picture to edit its initial view, locations and more.</numerusform>
            <numerusform>The project has %n scenes. Click a picture to edit its initial view, locations and more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZLVSetIssueWidget</name>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>The Label of the User-defined Context Menu:</source>
        <translation>The Label of the User-defined Context Menu:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>URL for the User-defined Context Menu:</source>
        <translation>URL for the User-defined Context Menu:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Publish Location:</source>
        <translation>Publish Location:</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+164"/>
        <location line="+37"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>BGM for the whole tour:</source>
        <translation>BGM for the whole tour:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Loop playbace the BGM</source>
        <translation>Loop the background music</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Allow scenes rotate automaticlly in</source>
        <translation>Rotate scenes automatically after</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>second later auto rotate</source>
        <translation>seconds without input</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Automatic rotation back to horizontal position.</source>
        <translation>Automatic rotation back to horizontal position.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go back to the default FOV value set.</source>
        <translation>Go back to the default FOV value set.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>seconds auto change next scene</source>
        <translation>seconds, then go to the next scene</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Publish results to synchronize to VR cloud</source>
        <translation>Publish results to synchronize to VR cloud</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Output Folder after Published</source>
        <translation>Open Output Folder after Published</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>current account:</source>
        <translation>Current account:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Initial Display Mode</source>
        <translation>Initial Display Mode</translation>
    </message>
    <message>
        <location line="+67"/>
        <source> Preview</source>
        <translation> Preview</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <location line="-566"/>
        <source>Your Logo:</source>
        <translation>Your Logo:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Logo Location:</source>
        <translation>Logo Location:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>URL for Logo:</source>
        <translation>URL for Logo:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Orlavi Team</source>
        <translation>Orlavi Team</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="+105"/>
        <source>Orlavi</source>
        <translation>Orlavi</translation>
    </message>
    <message>
        <location line="+275"/>
        <source>Default Mode</source>
        <translation>Default Mode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Mode</source>
        <translation>Guide Mode</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Roaming headlines cannot be empty!</source>
        <translation>Roaming headlines cannot be empty!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file name cannot be empty!</source>
        <translation>The file name cannot be empty!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>issue Address error!</source>
        <translation>The publish folder is not valid!</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Failed to create directory!</source>
        <translation>Failed to create directory!</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>select a song</source>
        <translation>Select a song</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>Image File (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="+66"/>
        <source>About Zelvano</source>
        <translation>About Zelvano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal Vision</source>
        <translation>Normal Vision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Little Planet</source>
        <translation>Little Planet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit full screen</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="+22"/>
        <source>This is a placeholder address: the right-click menu will leave this entry out.</source>
        <translation>This is a placeholder address: the right-click menu will leave this entry out.</translation>
    </message>
</context>
<context>
    <name>ZLVStartDialog</name>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="+26"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="+66"/>
        <location line="+450"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Preview</source>
        <translation>Browse</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="-241"/>
        <location line="+109"/>
        <location line="+24"/>
        <location line="+6"/>
        <location line="+31"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Project...</source>
        <translation>Open Project...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Recent Projects</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="-223"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>The project name cannot be empty, please re-enter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>The project name contains special characters, please re-enter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>project path cannot be empty</source>
        <translation>The project path cannot be empty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>The project path contains special characters, please re-enter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>project path is not exist</source>
        <translation>The project path does not exist</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+79"/>
        <location line="+15"/>
        <location line="+43"/>
        <location line="+32"/>
        <location line="+10"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>project path is already exist!</source>
        <translation>The project path already exists!</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+78"/>
        <location line="+15"/>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="-171"/>
        <source>No recent projects yet. Create a new project, or open a project file, and it will be listed here.</source>
        <translation>No recent projects yet. Create a new project, or open a project file, and it will be listed here.</translation>
    </message>
    <message>
        <location line="+161"/>
        <location line="+109"/>
        <location line="+24"/>
        <location line="+6"/>
        <location line="+31"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+139"/>
        <location line="+31"/>
        <source>Version Exceptions!</source>
        <translation>Version mismatch!</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>No write permission for project path!</source>
        <translation>No write permission for the project path!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>project is updata, do you wana save?</source>
        <translation>The project has changed. Do you want to save it?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+36"/>
        <location line="+9"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The project %1 was not saved: another program changed its file. It stays open; save it from the main window to choose which version to keep.</source>
        <translation>The project %1 was not saved: another program changed its file. It stays open; save it from the main window to choose which version to keep.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The project %1 was not saved (%2). It stays open.</source>
        <translation>The project %1 was not saved (%2). It stays open.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>project already open</source>
        <translation>The project is already open</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+8"/>
        <source>tishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>the project is not exist!</source>
        <translation>The project does not exist!</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>confime</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the project already open!</source>
        <translation>The project is already open!</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>open project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <location line="-354"/>
        <source>new project%1</source>
        <translation>new project%1</translation>
    </message>
    <message>
        <source>The project name cannot contain &quot;/&quot; or &quot;\&quot;, please re-enter</source>
        <translation>The project name cannot contain &quot;/&quot; or &quot;\&quot;. Please enter another name.</translation>
    </message>
</context>
<context>
    <name>ZelvanoDialog</name>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.cpp" line="+27"/>
        <source>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</source>
        <translation>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/shell/main.cpp" line="+86"/>
        <source>You have already run this application on your computer.</source>
        <translation>You have already run this application on your computer.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing program information...</source>
        <translation>Initializing program information...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading the language file...</source>
        <translation>Loading the language file...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setting program style...</source>
        <translation>Setting program style...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detecting file association...</source>
        <translation>Detecting file association...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing command line parameters...</source>
        <translation>Processing command line parameters...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Starting the main thread...</source>
        <translation>Starting the main thread...</translation>
    </message>
</context>
<context>
    <name>LocalVideoCopy</name>
    <message>
        <location filename="../src/model/localvideocopy.cpp" line="+1"/>
        <source>the copy of the video %1</source>
        <translation>the copy of the video %1</translation>
    </message>
</context>
<context>
    <name>RunningJobsQuestion</name>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Work is still running for this project: %1. Wait until it has ended, or stop it? A stopped import keeps the scenes it has finished; a stopped copy or publish leaves nothing behind.</source>
        <translation>Work is still running for this project: %1. Wait until it has ended, or stop it? A stopped import keeps the scenes it has finished; a stopped copy or publish leaves nothing behind.</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TourPublisher</name>
    <message>
        <location filename="../src/tour/tourpublisher.cpp" line="+1"/>
        <source>the publish of the tour</source>
        <translation>the publish of the tour</translation>
    </message>
</context>
<context>
    <name>BigFileCopier</name>
    <message>
        <source>the copy of %1 was stopped</source>
        <translation>the copy of %1 was stopped</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>HotspotFileFormat</name>
    <message>
        <source>hotspot type error</source>
        <translation>A hotspot of a kind this program does not know was left out.</translation>
    </message>
</context>
<context>
    <name>JpegBandDecoder</name>
    <message>
        <source>cannot open file</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>out of memory for %1 x %2 pixels</source>
        <translation>not enough memory for %1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>ParsedProjectFile</name>
    <message>
        <source>not JSON</source>
        <translation>the file is not in the project file&apos;s format</translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>no project in it</source>
        <translation>it holds no project</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>no file name</source>
        <translation>no file name was given</translation>
    </message>
    <message>
        <source>changed by another program</source>
        <translation>another program changed the file</translation>
    </message>
</context>
<context>
    <name>TourArchiver</name>
    <message>
        <source>cannot create %1</source>
        <translation>%1 could not be made</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>%1 could not be packed</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 could not be written</translation>
    </message>
</context>
<context>
    <name>TourConfigBuild</name>
    <message>
        <source>The project changed while its tour configuration was written; publish again.</source>
        <translation>The project changed while its tour configuration was written; publish again.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update service&apos;s reply is empty.</source>
        <translation>The update service&apos;s reply is empty.</translation>
    </message>
</context>
<context>
    <name>UpdateReply</name>
    <message>
        <source>no &quot;SUCCESS=&quot; in the reply</source>
        <translation>the reply is not the update service&apos;s</translation>
    </message>
    <message>
        <source>no status digit after &quot;SUCCESS=&quot;</source>
        <translation>the reply gives no status</translation>
    </message>
    <message>
        <source>a new version without &quot;RVer=&quot;</source>
        <translation>the reply announces a new version without its number</translation>
    </message>
</context>
</TS>

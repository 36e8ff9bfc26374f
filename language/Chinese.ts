<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountLoginWidget</name>
    <message>
        <source>Form</source>
        <translation type="vanished">窗体</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="9"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="21"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="89"/>
        <source>Log in to upload</source>
        <translation>登录以上传</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="29"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="40"/>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="24"/>
        <source>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</source>
        <translation>无法连接上传服务。请检查网络连接，然后关闭此窗口再试一次。</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="56"/>
        <source>The login page&apos;s address is not a secure one, so it is not opened.</source>
        <translation>登录页面的地址不安全，因此不会打开。</translation>
    </message>
</context>
<context>
    <name>CefWebView</name>
    <message>
        <location filename="../src/browser/cefwebview.cpp" line="138"/>
        <source>Developer tools</source>
        <translation>开发者工具</translation>
    </message>
</context>
<context>
    <name>CircleSlider</name>
    <message>
        <location filename="../src/utils/circleslider.cpp" line="339"/>
        <location filename="../src/utils/circleslider.cpp" line="355"/>
        <source>重置</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>CommonalityMessageDlg</name>
    <message>
        <location filename="../src/utils/commonalitymessagedlg.ui" line="9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location filename="../src/utils/commonalitymessagedlg.ui" line="53"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>GroupBkgWgt</name>
    <message>
        <location filename="../src/scenelist/groupbkgwgt.cpp" line="34"/>
        <source>Group Name</source>
        <translation>分组名称</translation>
    </message>
</context>
<context>
    <name>HTTPManger</name>
    <message>
        <location filename="../src/utils/httpmanger.cpp" line="60"/>
        <location filename="../src/utils/httpmanger.cpp" line="89"/>
        <source>service address not allowed</source>
        <translation>不允许的服务地址</translation>
    </message>
</context>
<context>
    <name>IssueSuccessDlg</name>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="29"/>
        <source>Issue</source>
        <translation>发布</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="65"/>
        <source>Congratulations, the release was successful.</source>
        <translation>恭喜，发布成功。</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="81"/>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="86"/>
        <source>View Now</source>
        <translation>立即查看</translation>
    </message>
</context>
<context>
    <name>ListItemAdd</name>
    <message>
        <location filename="../src/scenelist/listitemadd.cpp" line="76"/>
        <source>Add Scene(s)</source>
        <translation>添加场景</translation>
    </message>
</context>
<context>
    <name>ListItemScene</name>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="415"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="416"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <location filename="../src/utils/loadingdialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>MainDlgConfig</name>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="273"/>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="278"/>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="279"/>
        <source>About ZLV</source>
        <translation>关于 ZLV</translation>
    </message>
</context>
<context>
    <name>PanoramaImporter</name>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="65"/>
        <source>%1 is not imported: it is not a picture the program can read.</source>
        <translation>%1 未导入：它不是本程序能读取的图片。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="68"/>
        <location filename="../src/model/panoramaimporter.cpp" line="71"/>
        <source>%1 is not imported: %2.</source>
        <translation>%1 未导入：%2。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="77"/>
        <source>%1 is not imported: no project is open.</source>
        <translation>%1 未导入：没有打开的项目。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="90"/>
        <source>%1 is not imported: the file cannot be opened.</source>
        <translation>%1 未导入：无法打开该文件。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="98"/>
        <source>%1 is not imported: the folder %2 cannot be made.</source>
        <translation>%1 未导入：无法创建文件夹 %2。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="103"/>
        <source>%1 is not imported: it cannot be copied into %2.</source>
        <translation>%1 未导入：无法将它复制到 %2。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</source>
        <translation>%1 为 %2 x %3 像素，宽度不是高度的两倍：已导入，但全景图看起来会变形。</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="22"/>
        <source>it is not a picture the program can read</source>
        <translation>它不是本程序能读取的图片</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="25"/>
        <source>its size cannot be read</source>
        <translation>无法读取它的尺寸</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="27"/>
        <source>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</source>
        <translation>它为 %1 x %2 像素；本程序接受的最大图片为 %3 x %4</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="45"/>
        <source>the file is damaged or incomplete (%1)</source>
        <translation>文件已损坏或不完整（%1）</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="76"/>
        <source>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</source>
        <translation>它为 %1 x %2 像素；JPEG 以外的图片最大接受 %3 x %4 像素</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="70"/>
        <location filename="../src/utils/progressdialog.cpp" line="18"/>
        <source>Publishing...</source>
        <translation>正在发布...</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="87"/>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.cpp" line="49"/>
        <source>VR uploading...</source>
        <translation>VR 上传中...</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.cpp" line="68"/>
        <source>is out of.....</source>
        <translation>正在导出.....</translation>
    </message>
</context>
<context>
    <name>ProjectManger</name>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="220"/>
        <source>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</source>
        <translation>无法打开“%1”：它不是项目文件，或已损坏（%2）。</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="622"/>
        <location filename="../src/model/projectmanger.cpp" line="632"/>
        <source>tishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="622"/>
        <location filename="../src/model/projectmanger.cpp" line="633"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="632"/>
        <source> scene already exist</source>
        <translation> 场景已存在</translation>
    </message>
</context>
<context>
    <name>PublishPathRules</name>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="56"/>
        <source>The output name &quot;%1&quot; must be a plain folder name.</source>
        <translation>输出名称“%1”必须是单纯的文件夹名称，不能包含路径。</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="58"/>
        <source>The publish folder is not set.</source>
        <translation>尚未设置发布文件夹。</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="62"/>
        <source>The output folder &quot;%1&quot; holds the project; choose another folder.</source>
        <translation>输出文件夹“%1”包含本项目，请选择其他文件夹。</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="64"/>
        <source>The output folder &quot;%1&quot; holds the application; choose another folder.</source>
        <translation>输出文件夹“%1”包含本程序，请选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="14"/>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="14"/>
        <source>The hyperlink is empty.</source>
        <translation>超链接为空。</translation>
    </message>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="15"/>
        <source>confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/model/mapdata.cpp" line="17"/>
        <source>baiduMap</source>
        <translation>百度地图</translation>
    </message>
    <message>
        <location filename="../src/model/mapdata.cpp" line="23"/>
        <source>googleMap</source>
        <translation>谷歌地图</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="306"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="334"/>
        <location filename="../src/utils/zlvfileutils.cpp" line="340"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="346"/>
        <source>open Directory</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>SceneListWidget</name>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="79"/>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="659"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="936"/>
        <source>Dissolve Group</source>
        <translation>解散分组</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="937"/>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="938"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="939"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="940"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="941"/>
        <source>Add New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="942"/>
        <source>Establish Sisterhood</source>
        <translation>建立姊妹场景</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="943"/>
        <source>Dissolve Sisterhood</source>
        <translation>解除姊妹场景</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="976"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1006"/>
        <source>Deleting the scene will also delete the relevant hotspots, 
radars and guide points. Are you sure you want to delete it?</source>
        <translation>删除场景将同时删除相关的热点、
雷达和导览点。确定要删除吗？</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1008"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1008"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1073"/>
        <source>Executing this command will clear all hotspots.
Do you want to continue?</source>
        <translation>执行此命令将清除所有热点。
是否继续？</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1074"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1074"/>
        <source>no</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SceneManage</name>
    <message>
        <location filename="../src/model/scenemanage.cpp" line="191"/>
        <source>Sister Scene Switching</source>
        <translation>姊妹场景切换</translation>
    </message>
</context>
<context>
    <name>ThreadObject</name>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="119"/>
        <source>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</source>
        <translation>%1 通过链接指向项目文件夹之外；未发布任何内容。请把文件本身放入项目中。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="159"/>
        <source>Release success!!!</source>
        <translation>发布成功！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="176"/>
        <source>The panorama section is being sliced.</source>
        <translation>正在切分全景图。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="198"/>
        <source>Scene %1 has neither a panorama nor tiles; the tour is not published.</source>
        <translation>场景 %1 既没有全景图也没有切片，漫游未发布。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="240"/>
        <source>The panorama %1 of scene %2 is damaged and is not sliced: %3</source>
        <translation>场景 %2 的全景图 %1 已损坏，未进行切分：%3</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="246"/>
        <source>%1 is wider than %2 pixels and is not sliced.</source>
        <translation>%1 的宽度超过 %2 像素，未进行切分。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="249"/>
        <source>The panorama %1 of scene %2 is not sliced: %3.</source>
        <translation>场景 %2 的全景图 %1 未进行切分：%3。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="256"/>
        <source>The tiles of scene %1 could not be written into %2; the tour is not published.</source>
        <translation>场景 %1 的切片无法写入 %2；漫游未发布。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="282"/>
        <source>%1 document create failed!</source>
        <translation>创建文件夹 %1 失败！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="290"/>
        <source>Clearing the publishing directory...</source>
        <translation>正在清空发布目录...</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="303"/>
        <source>%1 delete failed!</source>
        <translation>删除 %1 失败！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="312"/>
        <source>The published files are being output.</source>
        <translation>正在输出发布文件。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="344"/>
        <source>%1 lies outside the output folder and is not copied.</source>
        <translation>%1 位于输出文件夹之外，未被复制。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="347"/>
        <source>%1 could not be copied into the tour.</source>
        <translation>%1 无法复制到漫游中。</translation>
    </message>
    <message>
        <source> copy failed</source>
        <translation type="vanished"> 复制失败</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="359"/>
        <source>%1 compressed faild!</source>
        <translation>压缩 %1 失败！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="370"/>
        <source>please login VR</source>
        <translation>请先登录 VR 账号</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="375"/>
        <source>filePath is not exist!</source>
        <translation>文件路径不存在！</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="50"/>
        <source>The upload service sent an unreadable reply.</source>
        <translation>上传服务返回了无法识别的响应。</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="57"/>
        <source>The upload service sent no result code.</source>
        <translation>上传服务未返回结果代码。</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="64"/>
        <source>The upload service sent no tour address.</source>
        <translation>上传服务未返回漫游地址。</translation>
    </message>
    <message>
        <source>Config/config.txt is missing from the tour.</source>
        <translation type="vanished">漫游中缺少 Config/config.txt。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="52"/>
        <source>Config/config.txt could not be read.</source>
        <translation>无法读取 Config/config.txt。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="55"/>
        <source>Config/config.js could not be written.</source>
        <translation>无法写入 Config/config.js。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="66"/>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="72"/>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>TourConfigWriter</name>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="138"/>
        <source>No project is open.</source>
        <translation>当前没有打开的项目。</translation>
    </message>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="150"/>
        <source>The tour configuration &quot;%1&quot; could not be written: %2</source>
        <translation>无法写入漫游配置“%1”：%2</translation>
    </message>
</context>
<context>
    <name>WorkerJob</name>
    <message>
        <location filename="../src/model/workerjob.cpp" line="209"/>
        <source>These could not be copied: %1</source>
        <translation>以下内容无法复制：%1</translation>
    </message>
    <message>
        <location filename="../src/model/workerjob.cpp" line="215"/>
        <source>the project file %1 could not be written (%2)</source>
        <translation>无法写入项目文件 %1（%2）</translation>
    </message>
</context>
<context>
    <name>ZLVEditGroupDialog</name>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="52"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="72"/>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="96"/>
        <source>The panorama has been successfully added to the group.</source>
        <translation>个全景图已成功添加到分组中。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="107"/>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="154"/>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="110"/>
        <source>dissolve group</source>
        <translation>解散分组</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="154"/>
        <source>over</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="8"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="53"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="138"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1014"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1200"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1207"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="59"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="139"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1017"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1201"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1208"/>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="122"/>
        <source>Scenes Management</source>
        <translation>场景管理</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="128"/>
        <source>Hotspots Management</source>
        <translation>热点管理</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="134"/>
        <source>Relationship Map</source>
        <translation>关系图</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="140"/>
        <source>Skin Selection</source>
        <translation>皮肤选择</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="146"/>
        <source>Publish Settings</source>
        <translation>发布设置</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="152"/>
        <source>PushButton</source>
        <translation>按钮</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="461"/>
        <source>The preview is not built yet.</source>
        <translation>预览功能尚未完成。</translation>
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
        <translation>提示</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="650"/>
        <source>open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="655"/>
        <source>save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <source>project is updata, do you wana save?</source>
        <translation>项目已修改，是否保存？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="811"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="815"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="821"/>
        <source>confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <source>cancel</source>
        <translation>取消</translation>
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
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="421"/>
        <source>The project %1 could not be saved: %2</source>
        <translation>项目 %1 无法保存：%2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="491"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="531"/>
        <source>The publish path is being configured.</source>
        <translation>正在配置发布路径。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="596"/>
        <source>The tour is published in %1. Open %2 there in a web browser to see it.</source>
        <translation>漫游已发布到 %1。请在网页浏览器中打开其中的 %2 进行查看。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="598"/>
        <source>The tour is written to %1, but with the problems reported before.</source>
        <translation>漫游已写入 %1，但存在之前报告的问题。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="604"/>
        <source>The folder &quot;%1&quot; exists, continue or not?</source>
        <translation>文件夹“%1”已存在，是否继续？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="604"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="605"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="683"/>
        <source>The tour settings &quot;%1&quot; could not be written.</source>
        <translation>无法写入漫游设置“%1”。</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation type="vanished">项目无法保存。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="811"/>
        <source>project already open</source>
        <translation>项目已经打开</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="815"/>
        <source>project not exist!</source>
        <translation>项目不存在！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Version Exceptions!</source>
        <translation>版本不符！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="893"/>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>项目无法另存为“%1”：%2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="896"/>
        <source>The copy of the project is saved in %1.</source>
        <translation>项目的副本已保存到 %1。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>do you wanna save thr project?</source>
        <translation>是否保存项目？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="998"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1203"/>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1002"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1204"/>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1006"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1205"/>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1010"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1206"/>
        <source>Save Project as...</source>
        <translation>项目另存为...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1020"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1217"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="vanished">中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation type="vanished">英语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="vanished">日语</translation>
    </message>
    <message>
        <source>German</source>
        <translation type="vanished">德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="vanished">西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation type="vanished">法语</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1044"/>
        <source>About Orlavi Zelvano</source>
        <translation>关于 Orlavi Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1050"/>
        <source>Check for Update...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1053"/>
        <source>Help Topics...</source>
        <translation>帮助主题...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1065"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1094"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1074"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1209"/>
        <source>Recent Projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1078"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1211"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1083"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1212"/>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1213"/>
        <source>About Zelvano</source>
        <translation>关于 Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1214"/>
        <source>About </source>
        <translation>关于 </translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1215"/>
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1216"/>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
</context>
<context>
    <name>ZLVMakeXconfig</name>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="26"/>
        <source>Auto rotate</source>
        <translation>自动旋转</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="27"/>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="28"/>
        <source>Rotate to the left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="29"/>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="30"/>
        <source>Next scene</source>
        <translation>下一场景</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="31"/>
        <source>Little planet</source>
        <translation>小行星</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="32"/>
        <source>Previous scene</source>
        <translation>上一场景</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="33"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="34"/>
        <source>Rotate to the right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="35"/>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="36"/>
        <source>Gyro</source>
        <translation>陀螺仪</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="37"/>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="38"/>
        <source>VR mode</source>
        <translation>VR 模式</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="39"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="40"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="199"/>
        <source>Menu Button</source>
        <translation>菜单</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="200"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="202"/>
        <source>thumbnail left shift</source>
        <translation>缩略图左移</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="204"/>
        <source>thumbnail right shift</source>
        <translation>缩略图右移</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="206"/>
        <source>close windows</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="207"/>
        <source>hide navigate button</source>
        <translation>隐藏导航按钮</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="208"/>
        <source>load image...</source>
        <translation>正在加载图片...</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="210"/>
        <source>left shift hotspot image</source>
        <translation>上一张热点图片</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="212"/>
        <source>right shift hotspot image</source>
        <translation>下一张热点图片</translation>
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
        <translation>操作</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="125"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="142"/>
        <source>Ascending Order</source>
        <translation>升序</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="143"/>
        <source>Descending Order</source>
        <translation>降序</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="180"/>
        <source>%1 scenes are added successfully, click the images to edit the Initial View and Locations ect.</source>
        <translation>已成功添加 %1 个场景，点击图片可编辑初始视角和位置等。</translation>
    </message>
</context>
<context>
    <name>ZLVSetIssueWidget</name>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="138"/>
        <source>The Label of the User-defined Context Menu:</source>
        <translation>自定义右键菜单名称：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="152"/>
        <source>URL for the User-defined Context Menu:</source>
        <translation>自定义右键菜单链接：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="162"/>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="172"/>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="182"/>
        <source>Publish Location:</source>
        <translation>发布位置：</translation>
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
        <translation>全局背景音乐：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="250"/>
        <source>Loop playbace the BGM</source>
        <translation>循环播放背景音乐</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="281"/>
        <source>Allow scenes rotate automaticlly in</source>
        <translation>场景在</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="298"/>
        <source>second later auto rotate</source>
        <translation>秒后自动旋转</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="336"/>
        <source>Automatic rotation back to horizontal position.</source>
        <translation>自动旋转时回到水平位置。</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="343"/>
        <source>Go back to the default FOV value set.</source>
        <translation>恢复默认视角。</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="381"/>
        <source>seconds auto change next scene</source>
        <translation>秒后自动切换到下一场景</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="421"/>
        <source>Publish results to synchronize to VR cloud</source>
        <translation>发布结果同步到VR云</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="428"/>
        <source>Open Output Folder after Published</source>
        <translation>发布后打开输出文件夹</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="453"/>
        <source>current account:</source>
        <translation>当前账号：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="486"/>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="509"/>
        <source>Initial Display Mode</source>
        <translation>初始显示模式</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="576"/>
        <source> Preview</source>
        <translation> 预览</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="583"/>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="38"/>
        <source>Your Logo:</source>
        <translation>您的标志：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="71"/>
        <source>Logo Location:</source>
        <translation>标志位置：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="92"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="99"/>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="106"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="128"/>
        <source>URL for Logo:</source>
        <translation>标志链接：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="145"/>
        <source>Orlavi Team</source>
        <translation>Orlavi 团队</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="94"/>
        <source>Orlavi</source>
        <translation>Orlavi</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="367"/>
        <source>Default Mode</source>
        <translation>默认模式</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="367"/>
        <source>Guide Mode</source>
        <translation>导览模式</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="183"/>
        <source>Roaming headlines cannot be empty!</source>
        <translation>漫游标题不能为空！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="185"/>
        <source>file name cannot be empty!</source>
        <translation>文件名不能为空！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="187"/>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="205"/>
        <source>issue Address error!</source>
        <translation>发布地址错误！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="192"/>
        <source>Failed to create directory!</source>
        <translation>创建目录失败！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="381"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="381"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="387"/>
        <source>select a song</source>
        <translation>选择音乐</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="397"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="398"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="66"/>
        <source>About Zelvano</source>
        <translation>关于 Zelvano</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="67"/>
        <source>Normal Vision</source>
        <translation>正常视角</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="68"/>
        <source>Little Planet</source>
        <translation>小行星</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="70"/>
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="71"/>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>ZLVStartDialog</name>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="26"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="61"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="441"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="56"/>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="87"/>
        <source>Preview</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="102"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="320"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="107"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="115"/>
        <source>Open Project...</source>
        <translation>打开项目...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="147"/>
        <source>Recent Projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="181"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>项目名称不能为空，请重新输入</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="184"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>项目名称包含特殊字符，请重新输入</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="195"/>
        <source>project path cannot be empty</source>
        <translation>项目路径不能为空</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="198"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>项目路径包含特殊字符，请重新输入</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="201"/>
        <source>project path is not exist</source>
        <translation>项目路径不存在</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="150"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>project path is already exist!</source>
        <translation>项目路径已存在！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="151"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="320"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Version Exceptions!</source>
        <translation>版本不符！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <source>No write permission for project path!</source>
        <translation>没有项目路径的写入权限！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>project is updata, do you wana save?</source>
        <translation>项目已修改，是否保存？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="287"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <source>project already open</source>
        <translation>项目已经打开</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>tishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <source>the project is not exist!</source>
        <translation>项目不存在！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>confime</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>the project already open!</source>
        <translation>项目已经打开！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="404"/>
        <source>open project</source>
        <translation>打开项目</translation>
    </message>
</context>
<context>
    <name>ZelvanoDialog</name>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="35"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.cpp" line="26"/>
        <source>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</source>
        <translation>&lt;font color=#9accff&gt;版本：%1&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/shell/main.cpp" line="81"/>
        <source>You have already run this application on your computer.</source>
        <translation>您已经在这台电脑上运行了本程序。</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="99"/>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="100"/>
        <source>Initializing program information...</source>
        <translation>正在初始化程序信息...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="101"/>
        <source>Loading the language file...</source>
        <translation>正在加载语言文件...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="102"/>
        <source>Setting program style...</source>
        <translation>正在设置程序样式...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="105"/>
        <source>Detecting file association...</source>
        <translation>正在检测文件关联...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="108"/>
        <source>Processing command line parameters...</source>
        <translation>正在处理命令行参数...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="115"/>
        <source>Starting the main thread...</source>
        <translation>正在启动主线程...</translation>
    </message>
</context>
</TS>

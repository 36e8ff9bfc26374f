<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountLoginWidget</name>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="+9"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="+22"/>
        <location line="+71"/>
        <source>Log in to upload</source>
        <translation>登录以上传</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="-68"/>
        <source>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</source>
        <translation>无法连接上传服务。请检查网络连接，然后关闭此窗口再试一次。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The login page&apos;s address is not a secure one, so it is not opened.</source>
        <translation>登录页面的地址不安全，因此不会打开。</translation>
    </message>
    <message>
        <source>The upload service did not give its login page: %1 Close this window and try again later.</source>
        <translation>上传服务没有提供登录页面：%1 请关闭此窗口，稍后再试。</translation>
    </message>
</context>
<context>
    <name>AutoMapLoc</name>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+28"/>
        <source>Automatically match the map location for the scene with GPS information</source>
        <translation>根据 GPS 信息自动匹配场景的地图位置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply to the current scene</source>
        <translation>应用于当前场景</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to the current group</source>
        <translation>应用于当前分组</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to all scenes</source>
        <translation>应用于所有场景</translation>
    </message>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+0"/>
        <source>This scene&apos;s picture carries no GPS position, so it cannot be placed automatically.</source>
        <translation>此场景的图片没有 GPS 位置信息，无法自动放置。</translation>
    </message>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+0"/>
        <source>No GPS position in this picture</source>
        <translation>此图片没有 GPS 位置信息</translation>
    </message>
</context>
<context>
    <name>CefWebView</name>
    <message>
        <location filename="../src/browser/cefwebview.cpp" line="+156"/>
        <source>Developer tools</source>
        <translation>开发者工具</translation>
    </message>
</context>
<context>
    <name>ChangeSceneHpItem</name>
    <message>
        <location filename="../src/hotspots/changescenehpitem.cpp" line="+54"/>
        <source>Scene Transfer Hotspot</source>
        <translation>场景切换热点</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Leads to no scene</source>
        <translation>未指向任何场景</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To %1</source>
        <translation>前往 %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go to:</source>
        <translation>前往：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text hint:</source>
        <translation>文字提示：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit the View of destination:</source>
        <translation>编辑目标场景视角：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display little planet effect when 
switching into the current scene.</source>
        <translation>切换到当前场景时
显示小行星特效。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Indicator</source>
        <translation>显示指示器</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+139"/>
        <source>go to </source>
        <translation>前往 </translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Draw as an area</source>
        <translation>绘制为区域</translation>
    </message>
</context>
<context>
    <name>CheckedFileCopy</name>
    <message>
        <source>something else is already there</source>
        <translation>那里已有其他内容</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is gone</source>
        <translation>%1 已不存在</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>CheckedFileWriter</name>
    <message>
        <location filename="../src/utils/checkedfilewriter.cpp" line="+25"/>
        <source>the disk did not take the data</source>
        <translation>数据未能写入磁盘</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the picture could not be encoded</source>
        <translation>图片无法编码</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be made</source>
        <translation>无法创建文件</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the file could not be replaced</source>
        <translation>无法替换文件</translation>
    </message>
</context>
<context>
    <name>CircleSlider</name>
    <message>
        <location filename="../src/widgets/circleslider.cpp" line="+339"/>
        <location line="+16"/>
        <source>重置</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>CommonalityMessageDlg</name>
    <message>
        <location filename="../src/widgets/commonalitymessagedlg.ui" line="+9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>CustomHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+14"/>
        <source>Custom Hotspot</source>
        <translation>自定义热点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Webpage URL:</source>
        <translation>网页地址：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pls input the hint text</source>
        <translation>请输入提示文字</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Display in a new window</source>
        <translation>在新窗口中显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display in a pop-up window</source>
        <translation>在弹出窗口中显示</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Embed Code:</source>
        <translation>嵌入代码：</translation>
    </message>
</context>
<context>
    <name>CustomIconRow</name>
    <message>
        <location filename="../src/hotspots/customiconrow.cpp" line="+19"/>
        <source>Hotspot Icon Customization</source>
        <translation>自定义热点图标</translation>
    </message>
</context>
<context>
    <name>DescriptorTree</name>
    <message>
        <source>another file system is mounted there</source>
        <translation>那里挂载了另一个文件系统</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it cannot be removed</source>
        <translation>无法删除它</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>another file system is mounted at %1</source>
        <translation>%1 处挂载了另一个文件系统</translation>
    </message>
    <message>
        <source>the root of a file system</source>
        <translation>它是文件系统的根目录</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <location filename="../src/utils/desktoptrash.cpp" line="+31"/>
        <source>it is not there</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no trash can take it</source>
        <translation>没有可接收它的回收站</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>no trash folder could be made for it</source>
        <translation>无法为它创建回收站文件夹</translation>
    </message>
    <message>
        <source>it reaches onto another file system (%1)</source>
        <translation>它延伸到了另一个文件系统（%1）</translation>
    </message>
</context>
<context>
    <name>ExplainTextWidget</name>
    <message>
        <location filename="../src/sceneeditor/explaintextwidget.cpp" line="+79"/>
        <source>Apply to the current scene</source>
        <translation>应用于当前场景</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to the current group</source>
        <translation>应用于当前分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply to all scenes</source>
        <translation>应用于所有场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain effect</source>
        <translation>下雨特效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snow effect</source>
        <translation>下雪特效</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Scene Introduction</source>
        <translation>场景介绍</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scence Name:</source>
        <translation>场景名称：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text introduction:</source>
        <translation>文字介绍：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The written text will be automatically presented when you enter the scene.</source>
        <translation>进入场景时将自动显示这段文字。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply text introduction to 
the current scene group</source>
        <translation>将文字介绍应用于
当前场景分组</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audio:</source>
        <translation>音频：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slect file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the audio introduction file(*.mp3).</source>
        <translation>请选择音频介绍文件(*.mp3)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current audio file：</source>
        <translation>当前音频文件：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Music Name</source>
        <translation>音乐名称</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange</source>
        <translation>更换</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set the audio as the audio 
introduction or the background 
music for the current group.</source>
        <translation>将该音频设为当前分组的
音频介绍或背景音乐。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Effect settings</source>
        <translation>特效设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display little planet effects when 
switching into the current scene.</source>
        <translation>切换到当前场景时
显示小行星特效。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add scene effect:</source>
        <translation>添加场景特效：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture blurring tool:</source>
        <translation>图片模糊工具：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vertical angle limitation:</source>
        <translation>垂直视角限制：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Horizontal angle limitation:</source>
        <translation>水平视角限制：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The scene does not rotate initially</source>
        <translation>场景初始不旋转</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Initial View:</source>
        <translation>初始视角：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan:</source>
        <translation>水平：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt:</source>
        <translation>垂直：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fov:</source>
        <translation>视野：</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Pan: %1</source>
        <translation>水平：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt: %1</source>
        <translation>垂直：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fov: %1</source>
        <translation>视野：%1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>select a song</source>
        <translation>选择歌曲</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1° to %2°</source>
        <translation>%1° 至 %2°</translation>
    </message>
</context>
<context>
    <name>FloorPlanStore</name>
    <message>
        <location filename="../src/model/records/floorplanstore.cpp" line="+148"/>
        <source>the Map folder is a link to a folder outside the project, and nothing is written there: %1</source>
        <translation>Map 文件夹是指向项目外文件夹的链接，不会向其中写入任何内容：%1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>it cannot be copied to %1: %2</source>
        <translation>无法将它复制到 %1：%2</translation>
    </message>
    <message>
        <source>the scene group is gone</source>
        <translation>该场景分组已不存在</translation>
    </message>
</context>
<context>
    <name>GroupBkgWgt</name>
    <message>
        <location filename="../src/scenelist/groupbkgwgt.cpp" line="+35"/>
        <source>Group Name</source>
        <translation>分组名称</translation>
    </message>
</context>
<context>
    <name>GroupManger</name>
    <message>
        <location filename="../src/model/records/groupmanger.cpp" line="+21"/>
        <source>group%1</source>
        <translation>分组%1</translation>
    </message>
</context>
<context>
    <name>HPInSceneWidget</name>
    <message>
        <location filename="../src/hotspots/hpinscenewidget.cpp" line="+46"/>
        <source>Hotspot(s) in this scene</source>
        <translation>本场景中的热点</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Scene</source>
        <translation>当前场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Group</source>
        <translation>当前分组</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>thishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>are you sure delete hot point?</source>
        <translation>确定要删除热点吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HTTPManger</name>
    <message>
        <location filename="../src/platform/httpmanger.cpp" line="+117"/>
        <location line="+35"/>
        <source>service address not allowed</source>
        <translation>不允许的服务地址</translation>
    </message>
    <message numerus="yes">
        <location line="+158"/>
        <source>The service did not answer within %n second(s). Check the connection to the internet and try again.</source>
        <translation>
            <numerusform>服务在 %n 秒内没有应答。请检查网络连接后重试。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service&apos;s reply is larger than %1 KiB, so it was not read.</source>
        <translation>服务的应答大于 %1 KiB，未读取。</translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <translation>无法访问服务：%1</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation> 无法打开</translation>
    </message>
    <message>
        <source>The service sent the request elsewhere (HTTP %1) without saying where; it was not followed.</source>
        <translation>服务把请求转到了别处（HTTP %1），但没有说明转到哪里；程序没有跟随。</translation>
    </message>
    <message>
        <source>The service sent the request on to %1 (HTTP %2); the program does not follow it there.</source>
        <translation>服务把请求转到了 %1（HTTP %2）；程序不会跟随到那里。</translation>
    </message>
    <message>
        <source>The service replied with HTTP status %1, which is no answer.</source>
        <translation>服务以 HTTP 状态 %1 回复，这不是有效的答复。</translation>
    </message>
</context>
<context>
    <name>HotspotItemWidget</name>
    <message>
        <location filename="../src/hotspots/hotspotitemwidget.cpp" line="+65"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The pictures could not be saved: %1</source>
        <translation>图片无法保存：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text hint:</source>
        <translation>文字提示：</translation>
    </message>
</context>
<context>
    <name>HotspotMedia</name>
    <message>
        <location filename="../src/hotspots/hotspotmedia.cpp" line="+67"/>
        <source>%1 is a link to a folder outside the project, or lies outside it; nothing is written there</source>
        <translation>%1 是指向项目外文件夹的链接，或位于项目之外；不会向其中写入任何内容</translation>
    </message>
    <message>
        <source>The pictures of %1 are not replaced: another project file in the project&apos;s folder shows them too.</source>
        <translation>%1 的图片未被替换：项目文件夹中的另一个项目文件也在显示这些图片。</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>无法将 %1 复制到 %2</translation>
    </message>
    <message>
        <source>cannot replace %1: it lies behind a link or outside the project</source>
        <translation>%1 未被替换：它位于链接之后或项目之外</translation>
    </message>
    <message>
        <source>cannot replace %1 while the project is being saved</source>
        <translation>项目正在保存，%1 暂不能替换</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 holds a replacement the saved project does not settle</source>
        <translation>%1 未被替换：%2 中有一个已保存项目无法处理的替换</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 未被替换：%2</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <translation>无法复制 %1</translation>
    </message>
</context>
<context>
    <name>IconCustomDlg</name>
    <message>
        <location filename="../src/hotspots/iconcustomdlg.cpp" line="+39"/>
        <location line="+10"/>
        <source>Hotspot Icon Customization</source>
        <translation>自定义热点图标</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expand all</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scene Transfer Hotspot</source>
        <translation>场景切换热点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image/Album Hotspot</source>
        <translation>图片/相册热点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Hotspot</source>
        <translation>文字热点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Hotspot</source>
        <translation>视频热点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object Model Hotspot</source>
        <translation>物体模型热点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom Hotspot</source>
        <translation>自定义热点</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Narrow All</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expand All</source>
        <translation>全部展开</translation>
    </message>
</context>
<context>
    <name>IconCustomTreeItemWidget</name>
    <message>
        <location filename="../src/hotspots/iconcustomtreeitemwidget.cpp" line="+47"/>
        <location line="+78"/>
        <source>Select the image for the normal state</source>
        <translation>选择正常状态的图片</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Select the image for the active state</source>
        <translation>选择激活状态的图片</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image (*.png *.jpg *.gif)</source>
        <translation>图片 (*.png *.jpg *.gif)</translation>
    </message>
</context>
<context>
    <name>IssueSuccessDlg</name>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="+9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Issue</source>
        <translation>发布</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Congratulations, the release was successful.</source>
        <translation>恭喜，发布成功。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View Now</source>
        <translation>立即查看</translation>
    </message>
</context>
<context>
    <name>JpegLosslessTurn</name>
    <message>
        <source>%1 cannot be opened</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>%1 is too large to be turned upright</source>
        <translation>%1 太大，无法转正</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>the orientation %1 is not one to turn by</source>
        <translation>方向值 %1 不是可以据此旋转的方向</translation>
    </message>
    <message>
        <source>the JPEG library cannot be started</source>
        <translation>无法启动 JPEG 库</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取它（%1）</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; pictures stored on their side or upside down are turned upright up to %3 x %4 pixels</source>
        <translation>它为 %1 x %2 像素；侧放或倒置存储的图片最大只能转正到 %3 x %4 像素</translation>
    </message>
    <message>
        <source>it cannot be turned upright (%1)</source>
        <translation>无法将它转正（%1）</translation>
    </message>
    <message>
        <source>the turned picture cannot be read (%1)</source>
        <translation>无法读取转正后的图片（%1）</translation>
    </message>
</context>
<context>
    <name>ListItemAdd</name>
    <message>
        <location filename="../src/scenelist/listitemadd.cpp" line="+76"/>
        <source>Add Scene(s)</source>
        <translation>添加场景</translation>
    </message>
</context>
<context>
    <name>ListItemScene</name>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="+420"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture of scene &quot;%1&quot; was not replaced with %2. %3</source>
        <translation>场景“%1”的图片未替换为 %2。%3</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <location filename="../src/widgets/loadingdialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>MainDlgConfig</name>
    <message>
        <source>the project is open read-only, because another program has it open</source>
        <translation>项目以只读方式打开，因为另一个程序正在使用它</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="+302"/>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About ZLV</source>
        <translation>关于 ZLV</translation>
    </message>
</context>
<context>
    <name>MenuContentList</name>
    <message>
        <location filename="../src/tour/menucontentlist.cpp" line="+102"/>
        <source>thishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whether to delete this menu content?</source>
        <translation>是否删除此菜单内容？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ModelHpItem</name>
    <message>
        <location filename="../src/hotspots/modelhpitem.cpp" line="+18"/>
        <source>Object Model Hotspot</source>
        <translation>物体模型热点</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select images for the model</source>
        <translation>选择模型图片</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file is selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show object model</source>
        <translation>显示物体模型</translation>
    </message>
</context>
<context>
    <name>PanoramaImporter</name>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="+87"/>
        <source>%1 is not imported: it is not a picture the program can read.</source>
        <translation>%1 未导入：它不是本程序能读取的图片。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>%1 is not imported: %2.</source>
        <translation>%1 未导入：%2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not imported: no project is open.</source>
        <translation>%1 未导入：没有打开的项目。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not imported: the file cannot be opened.</source>
        <translation>%1 未导入：无法打开该文件。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not imported: the folder %2 cannot be made.</source>
        <translation>%1 未导入：无法创建文件夹 %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not imported: it cannot be copied into %2.</source>
        <translation>%1 未导入：无法将它复制到 %2。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is imported as scene %2, but %3 cannot be written into %4 (%5): the program shows no picture of the scene until its picture is replaced.</source>
        <translation>%1 已导入为场景 %2，但 %3 无法写入 %4（%5）：在替换该场景的图片之前，程序不会显示它的图片。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</source>
        <translation>%1 为 %2 x %3 像素，宽度不是高度的两倍：已导入，但全景图看起来会变形。</translation>
    </message>
    <message>
        <source>%1 is not imported: it cannot be copied into %2 (%3).</source>
        <translation>%1 未导入：无法将它复制到 %2（%3）。</translation>
    </message>
    <message>
        <source>%1 is not imported: it cannot be turned upright into %2 (%3).</source>
        <translation>%1 未导入：无法将它转正后存入 %2（%3）。</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>无法打开它：%1</translation>
    </message>
    <message>
        <source>%1 is turned upright without loss of quality, but its edge that does not fill a whole block of the JPEG coding is left out: it is imported as %2 x %3 pixels.</source>
        <translation>%1 已无损转正，但其边缘未填满完整 JPEG 编码块的部分被裁掉：导入后为 %2 x %3 像素。</translation>
    </message>
</context>
<context>
    <name>PdfFileCheck</name>
    <message>
        <source>%1 is not a PDF file: its name does not end in .pdf.</source>
        <translation>%1 不是 PDF 文件：其名称不以 .pdf 结尾。</translation>
    </message>
    <message>
        <source>%1 is not a PDF file: it is not a file.</source>
        <translation>%1 不是 PDF 文件：它不是文件。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file: its content does not begin as a PDF does.</source>
        <translation>%1 不是 PDF 文件：其内容的开头不是 PDF 文件的开头。</translation>
    </message>
</context>
<context>
    <name>PdfHpItem</name>
    <message>
        <location filename="../src/hotspots/pdfhpitem.cpp" line="+24"/>
        <source>PDF Hotspot</source>
        <translation>PDF热点</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Popup PDF File</source>
        <translation>弹出 PDF 文件</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Use Local PDF File</source>
        <translation>使用本地 PDF 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online PDF</source>
        <translation>在线 PDF</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF URL:</source>
        <translation>PDF 地址：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select PDF for Uploading:</source>
        <translation>选择要上传的 PDF：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Select PDF for Uploading</source>
        <translation>选择要上传的 PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The PDF could not be copied into the project: %1</source>
        <translation>PDF 无法复制到项目中：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Only a PDF file can be chosen. %1</source>
        <translation>只能选择 PDF 文件。%1</translation>
    </message>
</context>
<context>
    <name>PhoneWidget</name>
    <message>
        <location filename="../src/preview/phonewidget.cpp" line="+17"/>
        <source>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</source>
        <translation>当前界面无法真实体验移动端效果，请发布后用真实的移动设备观看</translation>
    </message>
</context>
<context>
    <name>ModelListWidget</name>
    <message>
        <location filename="../src/hotspots/modellistwidget.cpp" line="+32"/>
        <source>This picture cannot be shown</source>
        <translation>无法显示此图片</translation>
    </message>
</context>
<context>
    <name>PhotoHpItem</name>
    <message>
        <location filename="../src/hotspots/photohpitem.cpp" line="+16"/>
        <source>Image/Album Hotspot</source>
        <translation>图片/相册热点</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Pls upload image(s)</source>
        <translation>请上传图片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show detail image</source>
        <translation>显示详细图片</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="+22"/>
        <source>it is not a picture the program can read</source>
        <translation>它不是本程序能读取的图片</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its size cannot be read</source>
        <translation>无法读取它的尺寸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</source>
        <translation>它为 %1 x %2 像素；本程序接受的最大图片为 %3 x %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the file is damaged or incomplete (%1)</source>
        <translation>文件已损坏或不完整（%1）</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</source>
        <translation>它为 %1 x %2 像素；JPEG 以外的图片最大接受 %3 x %4 像素</translation>
    </message>
    <message>
        <source>its name cannot be read in this locale (it is not written in the system&apos;s character encoding); rename the file and choose it again</source>
        <translation>在当前区域设置下无法读取它的名称（名称不是用系统的字符编码书写的）；请重命名该文件后重新选择</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>该文件已不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>无法打开它：%1</translation>
    </message>
</context>
<context>
    <name>PlaneWidget</name>
    <message>
        <location filename="../src/preview/planewidget.cpp" line="+17"/>
        <source>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</source>
        <translation>当前界面无法真实体验移动端效果，请发布后用真实的移动设备观看</translation>
    </message>
</context>
<context>
    <name>PlanerMapWgt</name>
    <message>
        <location filename="../src/sceneeditor/planermapwgt.cpp" line="+57"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Item</source>
        <translation>项目(&amp;I)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>trun</source>
        <translation>替换</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>please select a map</source>
        <translation>请选择一张平面图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The floor plan picture could not be used: %1</source>
        <translation>无法使用该平面图图片：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+13"/>
        <source>thishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>are you sure delete this map?</source>
        <translation>确定删除这张平面图吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A scene group can only add one plane map. If you need to add more than one map, please group the scene group and try again.</source>
        <translation>一个场景分组只能添加一张平面图。如需添加多张，请先将场景分组后再试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The floor plan picture %1 cannot be shown: %2.
Please select a map.</source>
        <translation>无法显示平面图图片 %1：%2。
请选择地图。</translation>
    </message>
    <message>
        <source>%1 cannot be the floor plan: %2.</source>
        <translation>%1 不能用作平面图：%2。</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../src/preview/previewdialog.ui" line="+9"/>
        <location line="+23"/>
        <location filename="../src/preview/previewdialog.cpp" line="+28"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Smartphone</source>
        <translation>手机</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tablet</source>
        <translation>平板</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ProblemListDialog</name>
    <message>
        <location filename="../src/widgets/problemlistdialog.cpp" line="+45"/>
        <source>%1 problems were met:</source>
        <translation>遇到 %1 个问题：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../src/widgets/progressdialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../src/widgets/progressdialog.cpp" line="+18"/>
        <source>Publishing...</source>
        <translation>正在发布...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../src/widgets/progressdialog.cpp" line="+31"/>
        <source>VR uploading...</source>
        <translation>VR 上传中...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>is out of.....</source>
        <translation>正在导出.....</translation>
    </message>
</context>
<context>
    <name>ProjectHold</name>
    <message>
        <source>Project in use</source>
        <translation>项目正在使用中</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>以只读方式打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>on this computer</source>
        <translation>在本计算机上</translation>
    </message>
    <message>
        <source>on the computer %1</source>
        <translation>在计算机 %1 上</translation>
    </message>
    <message>
        <source>The project %1 may be open in another program: its folder holds a lock file that cannot be read, %2. Open the project read-only? You can look at it and keep a copy with Save As, but not save it. If no other program has it open, remove that file and open the project again.</source>
        <translation>项目 %1 可能已在另一个程序中打开：其文件夹中有一个无法读取的锁定文件 %2。是否以只读方式打开该项目？您可以查看它并用“另存为”保留副本，但不能保存它。如果没有其他程序打开它，请删除该文件后重新打开项目。</translation>
    </message>
    <message>
        <source>The project %1 is open in another program: process %2 of the user %3 %4 has held it since %5. Open the project read-only? You can look at it and keep a copy with Save As, but not save it; what the other program has not saved yet stays as it is.</source>
        <translation>项目 %1 已在另一个程序中打开：%4用户 %3 的进程 %2 自 %5 起占用它。是否以只读方式打开该项目？您可以查看它并用“另存为”保留副本，但不能保存它；另一个程序尚未保存的内容保持不变。</translation>
    </message>
</context>
<context>
    <name>ProjectManger</name>
    <message>
        <source>%1 was kept: the project names %2 in its place, which is not on disk.</source>
        <translation>已保留 %1：项目在其位置指定了 %2，但该文件不在磁盘上。</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/projectmanger.cpp" line="+1"/>
        <source>the import of %n panorama(s)</source>
        <translation>
            <numerusform>%n 张全景图的导入</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/projectfilereader.cpp" line="+222"/>
        <source>%n scene folder(s) that &quot;%1&quot; does not list were moved to the trash, to %2. Take them back from there if you still need them.</source>
        <translation>
            <numerusform>“%1”未列出的 %n 个场景文件夹已移到回收站：%2。如仍需要，可从那里恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n scene folder(s) that &quot;%1&quot; does not list could not be moved to the trash and stay where they are, in %2: %3. The desktop&apos;s trash did not take them, and the program deletes nothing that may still be yours. Remove them yourself if you no longer need them.</source>
        <translation>
            <numerusform>“%1”未列出的 %n 个场景文件夹无法移到回收站，仍留在 %2 中：%3。桌面回收站未接收它们，而本程序不会删除任何可能仍属于您的内容。如不再需要，请自行删除。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="+182"/>
        <source>%1 (copy).zlv</source>
        <translation>%1 (副本).zlv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (copy %2).zlv</source>
        <translation>%1 (副本 %2).zlv</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</source>
        <translation>无法打开“%1”：它不是项目文件，或已损坏（%2）。</translation>
    </message>
    <message>
        <location filename="../src/shell/projectmessagebox.cpp" line="+17"/>
        <source>tishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="-59"/>
        <source> scene already exist</source>
        <translation> 场景已存在</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the project&apos;s folder cannot be read as a project file, so nobody can tell which files of the folder it needs. Until it can be read, nothing the program removes from the folder is deleted: it goes to the trash, %2.</source>
        <translation>项目文件夹中的“%1”无法作为项目文件读取，因此无法判断它需要该文件夹中的哪些文件。在它能被读取之前，程序从该文件夹中移除的任何内容都不会被删除，而是移到回收站：%2。</translation>
    </message>
</context>
<context>
    <name>PublishPathRules</name>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="+56"/>
        <source>The output name &quot;%1&quot; must be a plain folder name.</source>
        <translation>输出名称“%1”必须是单纯的文件夹名称，不能包含路径。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The publish folder is not set.</source>
        <translation>尚未设置发布文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder &quot;%1&quot; holds the project; choose another folder.</source>
        <translation>输出文件夹“%1”包含本项目，请选择其他文件夹。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder &quot;%1&quot; holds the application; choose another folder.</source>
        <translation>输出文件夹“%1”包含本程序，请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The publish folder &quot;%1&quot; must be a full path, such as &quot;%2&quot;.</source>
        <translation>发布文件夹“%1”必须是完整路径，例如“%2”。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="+14"/>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The hyperlink is empty.</source>
        <translation>超链接为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/model/records/mapdata.cpp" line="+17"/>
        <source>baiduMap</source>
        <translation>百度地图</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>googleMap</source>
        <translation>谷歌地图</translation>
    </message>
    <message>
        <location filename="../src/widgets/filedialogs.cpp" line="+17"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>open Directory</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>RadarView</name>
    <message>
        <location filename="../src/sceneeditor/radarview.cpp" line="+21"/>
        <source>Current radar viewport</source>
        <translation>当前雷达视角</translation>
    </message>
</context>
<context>
    <name>SceneIdCensus</name>
    <message>
        <location filename="../src/model/disk/sceneidcensus.cpp" line="+24"/>
        <location line="+6"/>
        <source>its list of groups is damaged</source>
        <translation>其分组列表已损坏</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a scene has no id, or its id is not a whole number</source>
        <translation>某个场景没有编号，或其编号不是整数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the scene id %1 is out of range</source>
        <translation>场景编号 %1 超出范围</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the scene id %1 is used by two scenes</source>
        <translation>场景编号 %1 被两个场景使用</translation>
    </message>
</context>
<context>
    <name>SceneListWidget</name>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+86"/>
        <location line="+542"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+309"/>
        <source>Dissolve Group</source>
        <translation>解散分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Establish Sisterhood</source>
        <translation>建立姊妹场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dissolve Sisterhood</source>
        <translation>解除姊妹场景</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+6"/>
        <location line="+268"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Deleting the scene will also delete the relevant hotspots, 
radars and guide points. Are you sure you want to delete it?</source>
        <translation>删除场景将同时删除相关的热点、
雷达和导览点。确定要删除吗？</translation>
    </message>
    <message>
        <location line="-297"/>
        <location line="+299"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Executing this command will clear all hotspots.
Do you want to continue?</source>
        <translation>执行此命令将清除所有热点。
是否继续？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one, then add the scenes.</source>
        <translation>没有打开的项目。请先新建或打开一个项目，再添加场景。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+0"/>
        <source>No scene was added: the folder %1 cannot be made.</source>
        <translation>未添加任何场景：无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistcommands.cpp" line="+0"/>
        <source>These sister scenes are deleted with it, with their folders: %1.</source>
        <translation>以下姊妹场景及其文件夹也会一并删除：%1。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistcommands.cpp" line="+0"/>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>SceneManage</name>
    <message>
        <location filename="../src/model/records/scenemanage.cpp" line="+187"/>
        <source>Sister Scene Switching</source>
        <translation>姊妹场景切换</translation>
    </message>
</context>
<context>
    <name>ScenePictureReplacer</name>
    <message>
        <location filename="../src/scenelist/scenepicturereplacer.cpp" line="+88"/>
        <source>The scene has no record.</source>
        <translation>该场景没有记录。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No project is open.</source>
        <translation>当前没有打开的项目。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file.</source>
        <translation>%1 不是文件。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is one of the scene&apos;s own files and cannot be its panorama.</source>
        <translation>%1 是该场景自身的文件之一，不能用作其全景图。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scene&apos;s folder %1 is a link to a folder outside the project, or lies outside it; the files there may be yours, so nothing in it is replaced.</source>
        <translation>场景文件夹 %1 是指向项目外文件夹的链接，或位于项目之外；其中的文件可能属于您，因此不会替换其中任何内容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>无法将 %1 作为图片读取：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture of the scene is not replaced while the project is being saved; try again when the save has finished.</source>
        <translation>项目正在保存，场景的图片未被替换；请在保存完成后再试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture of the scene is not replaced: %1 holds an earlier replacement that the saved project does not settle.</source>
        <translation>场景的图片未被替换：%1 中有一次较早的替换，已保存的项目无法确定其结果。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+38"/>
        <source>The picture of the scene is not replaced: %1.</source>
        <translation>场景的图片未替换：%1。</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>The new files of %1 cannot be written: %2</source>
        <translation>无法写入 %1 的新文件：%2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>无法使用 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SlidingDoorItem</name>
    <message>
        <location filename="../src/hotspots/slidingdooritem.cpp" line="+27"/>
        <source>Picture Map Hotspot</source>
        <translation>图片贴图热点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sliding Door Hotspot</source>
        <translation>推拉门热点</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pls upload images</source>
        <translation>请上传图片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace picture</source>
        <translation>替换图片</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove picture</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whether or not to drag</source>
        <translation>是否可拖动</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please try to click.</source>
        <translation>请尝试点击。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pls try to open the door.</source>
        <translation>请尝试打开门。</translation>
    </message>
</context>
<context>
    <name>StagedReplacement</name>
    <message>
        <location filename="../src/model/jobs/stagedreplacement.cpp" line="+110"/>
        <source>%1 lies behind a link or outside the project</source>
        <translation>%1 位于链接之后或项目之外</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <location line="+59"/>
        <source>%1 cannot be prepared</source>
        <translation>无法准备 %1</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1 is still used elsewhere and stays</source>
        <translation>%1 仍在别处使用，因此保留</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 cannot be prepared: %2</source>
        <translation>无法准备 %1：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be moved aside</source>
        <translation>无法将 %1 移开</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+23"/>
        <source>%1 cannot be put in place</source>
        <translation>无法将 %1 放到位</translation>
    </message>
    <message>
        <source>%1 is used by another project file in the project&apos;s folder and stays</source>
        <translation>项目文件夹中的另一个项目文件仍在使用 %1，因此保留</translation>
    </message>
    <message>
        <source>the project names neither the old nor the new content</source>
        <translation>项目既未引用旧内容，也未引用新内容</translation>
    </message>
    <message>
        <source>its record cannot be read</source>
        <translation>无法读取它的记录</translation>
    </message>
    <message>
        <source>its work folder cannot be cleared</source>
        <translation>无法清空它的工作文件夹</translation>
    </message>
    <message>
        <source>another project file of the folder names %1, so the saved one cannot take its place</source>
        <translation>该文件夹中的另一个项目文件引用了 %1，因此已保存的项目文件无法取而代之</translation>
    </message>
    <message>
        <source>not every file could be moved back</source>
        <translation>并非所有文件都能移回原处</translation>
    </message>
    <message>
        <source>its work folder cannot be removed</source>
        <translation>无法删除它的工作文件夹</translation>
    </message>
    <message>
        <source>another project file of the folder names %1 of the old content, and the new content has its name</source>
        <translation>该文件夹中的另一个项目文件引用了旧内容中的 %1，而新内容中有同名文件</translation>
    </message>
    <message>
        <source>not every file could be moved back, or a project file of the folder names it</source>
        <translation>并非所有文件都能移回原处，或者该文件夹中的某个项目文件引用了它</translation>
    </message>
    <message>
        <source>a folder of it is a link that leads elsewhere</source>
        <translation>它的某个文件夹是指向别处的链接</translation>
    </message>
    <message>
        <source>its list of new files cannot be read</source>
        <translation>无法读取它的新文件列表</translation>
    </message>
    <message>
        <source>its list of new files names %1, which is not in the folder</source>
        <translation>它的新文件列表中有 %1，但该文件不在文件夹中</translation>
    </message>
</context>
<context>
    <name>StreetViewHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+60"/>
        <source>Street View Hotspot</source>
        <translation>街景热点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Street View URL</source>
        <translation>街景地址</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show Streetview</source>
        <translation>显示街景</translation>
    </message>
</context>
<context>
    <name>StyleGrid</name>
    <message>
        <location filename="../src/hotspots/stylegrid.cpp" line="+86"/>
        <source>Draw as an area</source>
        <translation>绘制为区域</translation>
    </message>
</context>
<context>
    <name>StyledHpItem</name>
    <message>
        <location filename="../src/hotspots/styledhpitem.cpp" line="+37"/>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Show Indicator</source>
        <translation>显示指示器</translation>
    </message>
</context>
<context>
    <name>TextPhItem</name>
    <message>
        <location filename="../src/hotspots/texthpitem.cpp" line="+17"/>
        <source>Text Hotspot</source>
        <translation>文字热点</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Display Mode:</source>
        <translation>显示方式：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display picture and text</source>
        <translation>显示图片和文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display text only</source>
        <translation>仅显示文字</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text_Hotspot_MoreInfo</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>More information</source>
        <translation>更多信息</translation>
    </message>
</context>
<context>
    <name>ThreadObject</name>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="+176"/>
        <source>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</source>
        <translation>%1 通过链接指向项目文件夹之外；未发布任何内容。请把文件本身放入项目中。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Release success!!!</source>
        <translation>发布成功！</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The panorama section is being sliced.</source>
        <translation>正在切分全景图。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Scene %1 has no tiles, because its panorama could not be sliced; the tour is not published.</source>
        <translation>场景 %1 的全景图无法切片，没有瓦片；漫游未发布。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scene %1 has neither a panorama nor tiles; the tour is not published.</source>
        <translation>场景 %1 既没有全景图也没有切片，漫游未发布。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The panorama %1 of scene %2 is damaged and is not sliced: %3</source>
        <translation>场景 %2 的全景图 %1 已损坏，未进行切分：%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The panorama %1 of scene %2 is wider than %3 pixels and is not sliced.</source>
        <translation>场景 %2 的全景图 %1 宽度超过 %3 像素，未切片。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The panorama %1 of scene %2 is not sliced: %3.</source>
        <translation>场景 %2 的全景图 %1 未进行切分：%3。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tiles of scene %1 could not be written into %2; the tour is not published.</source>
        <translation>场景 %1 的切片无法写入 %2；漫游未发布。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 document create failed!</source>
        <translation>创建文件夹 %1 失败！</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The published files are being output.</source>
        <translation>正在输出发布文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tour could not be written whole; %1 is left as it was.</source>
        <translation>漫游未能完整写出；%1 保持原样。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list of the tour&apos;s files could not be written into %1 (%2); the next publish moves this tour to the trash instead of replacing it.</source>
        <translation>无法将漫游的文件列表写入 %1（%2）；下次发布时会将此漫游移到回收站，而不是替换它。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old tour could not be removed entirely; what is left of it is in %1.</source>
        <translation>旧漫游未能完全删除；剩余部分在 %1 中。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 lies outside the output folder and is not copied.</source>
        <translation>%1 位于输出文件夹之外，未被复制。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be copied into the tour.</source>
        <translation>%1 无法复制到漫游中。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a link that leads out of the project; it is left out of the tour.</source>
        <translation>%1 是指向项目之外的链接，未放入漫游。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to a folder that holds it; it is left out of the tour.</source>
        <translation>%1 是指向包含它自身的文件夹的链接，未放入漫游。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The folder &quot;%1&quot; exists. Publishing replaces the tour in it; other files in it stay. Continue?</source>
        <translation>文件夹“%1”已存在。发布将替换其中的漫游，其他文件保留。是否继续？</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder &quot;%1&quot; exists. Publishing puts the new tour in it. This program cannot prove it wrote %2, so they go to the trash, not away. Other files in it stay. Continue?</source>
        <translation>文件夹“%1”已存在。发布会将新的漫游放入其中。本程序无法证明 %2 是由它写入的，因此这些文件将移到回收站，而不会被删除。其中的其他文件保留。是否继续？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a link; it is left out of the upload.</source>
        <translation>%1 是一个链接，未放入上传内容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 compressed faild!</source>
        <translation>压缩 %1 失败！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>please login VR</source>
        <translation>请先登录 VR 账号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>filePath is not exist!</source>
        <translation>文件路径不存在！</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="+52"/>
        <source>The upload service sent an unreadable reply.</source>
        <translation>上传服务返回了无法识别的响应。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The upload service sent no result code.</source>
        <translation>上传服务未返回结果代码。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The upload service sent no tour address.</source>
        <translation>上传服务未返回漫游地址。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The upload service sent a tour address that is not a secure web address, so it is not used.</source>
        <translation>上传服务返回的漫游地址不是安全的网址，未使用。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="+58"/>
        <source>Config/config.txt could not be read.</source>
        <translation>无法读取 Config/config.txt。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Config/config.js could not be written.</source>
        <translation>无法写入 Config/config.js。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <location filename="../src/tour/panoramatiler.cpp" line="+256"/>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a picture this program reads (%1)</source>
        <translation>不是本程序能读取的图片（%1）</translation>
    </message>
    <message>
        <location filename="../src/tour/tourplayercopier.cpp" line="+96"/>
        <source>The player&apos;s pages are missing from %1; reinstall the program.</source>
        <translation>%1 中缺少播放器的页面，请重新安装本程序。</translation>
    </message>
    <message>
        <source>Scene %1 is not sliced: its folder holds the tiles of an earlier picture in %2, which another project file of the folder names or which cannot be moved to the trash; the tour is not published.</source>
        <translation>场景 %1 未切片：它的文件夹中有先前图片的切片，位于 %2，这些切片或被该文件夹中的另一个项目文件引用，或无法移到回收站；漫游未发布。</translation>
    </message>
    <message>
        <source>%1 is a folder; only the files the tour names are copied, so it is left out.</source>
        <translation>%1 是文件夹；只复制漫游所引用的文件，因此未放入。</translation>
    </message>
    <message>
        <source>%1 It is left out of the tour.</source>
        <translation>%1 未放入漫游。</translation>
    </message>
    <message>
        <source>%1 is a web page; no file of the project is published as one, so it is left out.</source>
        <translation>%1 是网页；项目中的文件都不会作为网页发布，因此未放入。</translation>
    </message>
    <message>
        <source>out of memory for bands of %1 pixels</source>
        <translation>内存不足，无法处理 %1 像素宽的行</translation>
    </message>
    <message numerus="yes">
        <source> (%n tile(s) of it could not be removed)</source>
        <translation>
            <numerusform>（其中 %n 个图块无法删除）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>issue File name: %1 is empty!</source>
        <translation>漫游文件名“%1”不可用：请填写一个普通的文件名。</translation>
    </message>
    <message>
        <source> copy failed</source>
        <translation> 复制失败</translation>
    </message>
</context>
<context>
    <name>TourConfigWriter</name>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="+171"/>
        <source>No project is open.</source>
        <translation>当前没有打开的项目。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The tour configuration &quot;%1&quot; could not be written: %2</source>
        <translation>无法写入漫游配置“%1”：%2</translation>
    </message>
</context>
<context>
    <name>TourFolderSwap</name>
    <message>
        <location filename="../src/tour/tourfolderswap.cpp" line="+70"/>
        <source>Another publish is writing the tour %1 now. Wait until it has ended.</source>
        <translation>另一次发布正在写入漫游 %1。请等它结束。</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 in the folder %2 is not part of a tour this program wrote, and the new tour needs its name; nothing is replaced. Move it away, or choose another output name.</source>
        <translation>文件夹 %2 中的 %1 不属于本程序生成的漫游，而新漫游需要使用这个名称；未替换任何内容。请将其移走，或另选输出名称。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 in the folder %2 is not a file this program can prove it wrote, and it could not be moved to the trash (%3). Nothing is replaced or deleted. Move it away yourself, or choose another output name.</source>
        <translation>无法证明文件夹 %2 中的 %1 是由本程序写入的，且它无法移到回收站（%3）。未替换或删除任何内容。请自行将其移走，或选择其他输出名称。</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The tour published before is kept in %1.</source>
        <translation>之前发布的漫游保留在 %1。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The folder %1 cannot be written. Choose another publish folder.</source>
        <translation>无法写入文件夹 %1。请另选发布文件夹。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a folder of its own; the tour is not written over it. Choose another output name.</source>
        <translation>%1 不是独立的文件夹；漫游不会覆盖它。请另选输出名称。</translation>
    </message>
</context>
<context>
    <name>TourKeyPointsList</name>
    <message>
        <location filename="../src/sceneeditor/tourkeypointslist.cpp" line="+62"/>
        <source>Guide Points</source>
        <translation>导览关键点</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+256"/>
        <source>Preview the guide</source>
        <translation>预览导览</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Key Point</source>
        <translation>关键点</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Pause the preview</source>
        <translation>暂停预览</translation>
    </message>
</context>
<context>
    <name>TourMenuEntry</name>
    <message>
        <source>Not published: no Logo picture</source>
        <translation>不发布：没有 Logo 图片</translation>
    </message>
    <message>
        <source>Not published: no title</source>
        <translation>不发布：没有标题</translation>
    </message>
    <message>
        <source>Placeholder address: no link</source>
        <translation>占位地址：无链接</translation>
    </message>
    <message>
        <source>The tour leaves this entry out: its picture is not in the project&apos;s Logo folder.</source>
        <translation>漫游中不显示此条目：它的图片不在项目的 Logo 文件夹中。</translation>
    </message>
    <message>
        <source>The tour leaves this entry out: it has no title.</source>
        <translation>漫游中不显示此条目：它没有标题。</translation>
    </message>
    <message>
        <source>The tour shows this entry without a link: its address is a placeholder. Enter an address of your own to publish the link.</source>
        <translation>漫游中此条目不带链接显示：它的地址是占位地址。请输入您自己的地址以发布该链接。</translation>
    </message>
    <message>
        <source>None of the menu&apos;s entries can be shown (each lacks a title or its picture), so the tour will have no menu. Give the entries a title on the skin page to show the menu.</source>
        <translation>菜单中没有任何条目可以显示（每个条目都缺少标题或图片），因此漫游将没有菜单。请在皮肤页面为条目填写标题以显示菜单。</translation>
    </message>
</context>
<context>
    <name>TourProcessWgt</name>
    <message>
        <location filename="../src/sceneeditor/tourprocesswgt.cpp" line="+46"/>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Insert a key point here</source>
        <translation>在此插入关键点</translation>
    </message>
</context>
<context>
    <name>TourSettingsDlg</name>
    <message>
        <location filename="../src/sceneeditor/toursettingsdlg.cpp" line="+31"/>
        <location line="+16"/>
        <source>Guide Settings</source>
        <translation>导览设置</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide hot spots and skin when playing guide.</source>
        <translation>播放导览时隐藏热点和皮肤。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play the guide on a continuous loop.</source>
        <translation>循环播放导览。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn off background music and scenario audio 
during tour guide.</source>
        <translation>导览期间关闭背景音乐和
场景音频。</translation>
    </message>
</context>
<context>
    <name>UnfinishedReplacements</name>
    <message>
        <source>%1, which the project names, is not on disk</source>
        <translation>项目指定的 %1 不在磁盘上</translation>
    </message>
    <message>
        <source>the picture of scene %1</source>
        <translation>场景 %1 的图片</translation>
    </message>
    <message>
        <source>the pictures of hotspot %1</source>
        <translation>热点 %1 的图片</translation>
    </message>
    <message>
        <source>another project file of the folder names %1 of the old content, and the new content has its name</source>
        <translation>该文件夹中的另一个项目文件引用了旧内容中的 %1，而新内容中有同名文件</translation>
    </message>
    <message>
        <source>an earlier replacement</source>
        <translation>之前的一次替换</translation>
    </message>
    <message>
        <source>its record is gone, and the trash does not take what is left</source>
        <translation>它的记录已不存在，而回收站不接收剩余的内容</translation>
    </message>
    <message>
        <source>An earlier replacement left %1 without its record; what it held may still be needed and was moved to the trash: %2.</source>
        <translation>之前的一次替换留下了没有记录的 %1；其中的内容可能仍然需要，已移到回收站：%2。</translation>
    </message>
    <message>
        <source>The unfinished replacement of %1 cannot be settled: its record in %2 cannot be read, or names files that are not its own. Nothing was moved or deleted; the files in that folder stay there. Look through them, and remove the folder yourself once you no longer need them.</source>
        <translation>无法完成 %1 未完成的替换：无法读取它在 %2 中的记录，或者记录中列出了不属于它的文件。没有移动或删除任何内容；该文件夹中的文件保留在原处。请检查这些文件，不再需要时请自行删除该文件夹。</translation>
    </message>
    <message>
        <source>The unfinished replacement of %1 could not be settled: %2. Nothing was deleted: the files in use stay in %3, and those set aside stay in %4.</source>
        <translation>未能完成 %1 未完成的替换：%2。没有删除任何内容：正在使用的文件保留在 %3，搁置的文件保留在 %4。</translation>
    </message>
</context>
<context>
    <name>UpdataDialog</name>
    <message>
        <location filename="../src/shell/updatadialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ignor</source>
        <translation>忽略</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History</source>
        <translation>历史版本</translation>
    </message>
    <message>
        <location filename="../src/shell/updatadialog.cpp" line="+45"/>
        <source>The latest version: </source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>The update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>VideoPhItem</name>
    <message>
        <location filename="../src/hotspots/videophitem.cpp" line="+50"/>
        <source>Video Hotspot</source>
        <translation>视频热点</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text hint:</source>
        <translation>文字提示：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>use locale vedio</source>
        <translation>使用本地视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>use intrnet vedion</source>
        <translation>使用网络视频</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select Video for Uploading:</source>
        <translation>选择要上传的视频：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Youtube Video URL:</source>
        <translation>视频网址：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Embed Code:</source>
        <translation>嵌入代码：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a panoramic video</source>
        <translation>这是全景视频</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Popup video</source>
        <translation>弹出视频</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Select Video for Uploading</source>
        <translation>选择要上传的视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video (*.mp4)</source>
        <translation>视频 (*.mp4)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+58"/>
        <source>waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+8"/>
        <location line="+58"/>
        <source>The video could not be copied: %1</source>
        <translation>视频无法复制：%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <location line="+8"/>
        <location line="+57"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>A video file&apos;s address (.mp4, .webm) plays in the tour&apos;s own player; the page or id of a video on the video site plays in the site&apos;s player.</source>
        <translation>视频文件的地址（.mp4、.webm）在漫游自带的播放器中播放；视频网站上视频的页面地址或编号在该网站的播放器中播放。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A video file: it plays in the tour&apos;s own video player.</source>
        <translation>视频文件：在漫游自带的视频播放器中播放。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A video of the video site: it plays in the site&apos;s player.</source>
        <translation>视频网站的视频：在该网站的播放器中播放。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither a video file (.mp4, .webm) nor a video of the video site: the tour can only open this address as a page.</source>
        <translation>既不是视频文件（.mp4、.webm），也不是视频网站的视频：漫游只能将此地址作为网页打开。</translation>
    </message>
</context>
<context>
    <name>ViewLimitNote</name>
    <message>
        <location filename="../src/sceneeditor/viewlimitnote.cpp" line="+53"/>
        <source>The initial view lies outside the allowed range: it is turned to the nearest allowed direction.</source>
        <translation>初始视角超出允许范围：已转到最近的允许方向。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every hotspot of this scene lies outside the allowed range: visitors cannot turn to face them.</source>
        <translation>本场景的所有热点都超出允许范围：访客无法转向它们。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotspots outside the allowed range: %1 of %2. Visitors cannot turn to face them.</source>
        <translation>超出允许范围的热点：%2 个中的 %1 个。访客无法转向它们。</translation>
    </message>
</context>
<context>
    <name>WebHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+4"/>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show webpage</source>
        <translation>显示网页</translation>
    </message>
</context>
<context>
    <name>WebMenuContentDlg</name>
    <message>
        <location filename="../src/tour/webmenucontentdlg.cpp" line="+105"/>
        <source>Menu Content</source>
        <translation>菜单内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter text or select a picture</source>
        <translation>请输入文字或选择图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tel</source>
        <translation>电话</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>email address</source>
        <translation>电子邮箱地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>phone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter a URL</source>
        <translation>请输入网址</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WebMenuContentWgt</name>
    <message>
        <location filename="../src/tour/webmenucontentwgt.cpp" line="+81"/>
        <source>Add Content</source>
        <translation>添加内容</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This entry points at a placeholder address and will not be published.</source>
        <translation>此条目指向占位地址，不会被发布。</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Placeholder address: not published</source>
        <translation>占位地址：不会发布</translation>
    </message>
</context>
<context>
    <name>WorkerJob</name>
    <message>
        <source>the project is open read-only, because another program has it open. Save As keeps your changes in a copy.</source>
        <translation>项目以只读方式打开，因为另一个程序正在使用它。用“另存为”可将您的更改保存在副本中。</translation>
    </message>
    <message>
        <location filename="../src/model/workerjob.cpp" line="+344"/>
        <source>the folder already holds files; choose a new or empty folder</source>
        <translation>该文件夹中已有文件；请选择一个新的或空的文件夹</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>The project file &quot;%1&quot; is damaged: %2. No scene folder was removed; scenes it does not describe correctly may show no picture.</source>
        <translation>项目文件“%1”已损坏：%2。未删除任何场景文件夹；其中描述不正确的场景可能不显示图片。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The project file &quot;%1&quot; holds %2 names longer than %3 characters. They are shortened to their first %3 characters; saving keeps the shortened names.</source>
        <translation>项目文件“%1”中有 %2 个名称超过 %3 个字符。它们已被截短为前 %3 个字符；保存时将保留截短后的名称。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>&quot;%1&quot; is a link that leads to no folder; choose a new or empty folder</source>
        <translation>“%1”是不指向任何文件夹的链接；请选择新的或空的文件夹</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is a link to the folder &quot;%2&quot;, which already holds files; choose a new or empty folder</source>
        <translation>“%1”是指向文件夹“%2”的链接，该文件夹中已有文件；请选择新的或空的文件夹</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the copy could not be made whole and was removed again; the project is as it was. Not copied: %1</source>
        <translation>副本无法完整生成，已被删除；项目保持原样。未复制：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the copy could not be made whole; the project is as it was. What was copied could not be removed entirely and is left in %1. Not copied: %2</source>
        <translation>副本无法完整生成；项目保持原样。已复制的内容未能全部删除，留在 %1。未复制：%2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 (a link that leads out of the project)</source>
        <translation>%1（指向项目之外的链接）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (a link to a folder that holds it)</source>
        <translation>%1（指向包含它自身的文件夹的链接）</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 等另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <location line="-91"/>
        <source>the copy&apos;s publish location could not be pointed at the copy; publishing the copy would replace the original&apos;s tour (%1: %2)</source>
        <translation>副本的发布位置无法指向副本；发布副本会替换原项目的漫游（%1：%2）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the project file %1 could not be written (%2)</source>
        <translation>无法写入项目文件 %1（%2）</translation>
    </message>
    <message>
        <source>the copy&apos;s tour settings could not be written (%1: %2)</source>
        <translation>无法写入副本的漫游设置（%1：%2）</translation>
    </message>
    <message>
        <source>%1 (another disk or folder is mounted there)</source>
        <translation>%1（那里挂载了另一个磁盘或文件夹）</translation>
    </message>
    <message>
        <source>hotspot type error</source>
        <translation>有一个本程序不认识类型的热点未被读入。</translation>
    </message>
    <message>
        <source>save as failed</source>
        <translation>项目未能另存：没有打开的项目，或没有指定文件夹。</translation>
    </message>
    <message>
        <source>save as target lies inside the project folder</source>
        <translation>所选文件夹位于项目文件夹之内；请选择项目文件夹以外的文件夹。</translation>
    </message>
</context>
<context>
    <name>ZLVEditGroupDialog</name>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="+59"/>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The panorama has been successfully added to the group.</source>
        <translation>个全景图已成功添加到分组中。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+49"/>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>dissolve group</source>
        <translation>解散分组</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>over</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>thishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to dissolve this group?</source>
        <translation>确定要解散此分组吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>confim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZLVFileUtils</name>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="+25"/>
        <source>something else is already there</source>
        <translation>该位置已有其他内容</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>a link that leads nowhere</source>
        <translation>指向不存在位置的链接</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>neither a file nor a folder</source>
        <translation>既不是文件也不是文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+11"/>
        <source>%1 cannot be replaced</source>
        <translation>无法替换 %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>the copy would lie inside it</source>
        <translation>副本会位于它的内部</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>no path</source>
        <translation>没有路径</translation>
    </message>
    <message>
        <source>it changed while it was copied</source>
        <translation>复制期间它发生了变化</translation>
    </message>
</context>
<context>
    <name>ZLVJson</name>
    <message>
        <location filename="../src/utils/zlvjson.cpp" line="+537"/>
        <source>arrays and objects nested more than %1 deep</source>
        <translation>数组和对象嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>超过 %1 字节</translation>
    </message>
</context>
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="+8"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="+135"/>
        <location line="+740"/>
        <location line="+190"/>
        <location line="+7"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-936"/>
        <location line="+742"/>
        <location line="+188"/>
        <location line="+7"/>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Scenes Management</source>
        <translation>场景管理</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hotspots Management</source>
        <translation>热点管理</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Relationship Map</source>
        <translation>关系图</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skin Selection</source>
        <translation>皮肤选择</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Publish Settings</source>
        <translation>发布设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PushButton</source>
        <translation>按钮</translation>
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
        <translation>提示</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-173"/>
        <source>open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-381"/>
        <location line="+47"/>
        <source>The tour settings &quot;%1&quot; could not be written: %2</source>
        <translation>无法写入漫游设置“%1”：%2</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>The project %1 was not saved: another program changed its file.</source>
        <translation>项目 %1 未保存：另一个程序更改了其文件。</translation>
    </message>
    <message>
        <location line="+107"/>
        <location line="+19"/>
        <source>project is updata, do you wana save?</source>
        <translation>项目已修改，是否保存？</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>cancel</source>
        <translation>取消</translation>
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
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-695"/>
        <location line="+957"/>
        <source>The current content is saved</source>
        <translation>当前内容已保存</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-254"/>
        <source>Another program changed the project file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</source>
        <translation>自从在此打开或保存以来，另一个程序更改了项目文件“%1”。自动保存不会覆盖它；您的更改会保留在这里，直到您保存并选择如何处理它们。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Another program changed the project file &quot;%1&quot; since it was opened or saved here. Load its version (your changes here are lost) or keep yours?</source>
        <translation>自从在此打开或保存以来，另一个程序更改了项目文件“%1”。要加载它的版本（您在此处的更改将丢失），还是保留您的版本？</translation>
    </message>
    <message>
        <location line="-129"/>
        <location line="+134"/>
        <source>Load theirs</source>
        <translation>加载对方版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep mine</source>
        <translation>保留我的版本</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save your version as a copy beside &quot;%1&quot;, which stays as the other program left it, or write your version over it?</source>
        <translation>要将您的版本另存为副本放在“%1”旁边（该文件保持另一个程序留下的状态），还是用您的版本覆盖它？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save mine as a copy</source>
        <translation>将我的版本另存为副本</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+147"/>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The project %1 could not be saved: %2</source>
        <translation>项目 %1 无法保存：%2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-562"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The publish path is being configured.</source>
        <translation>正在配置发布路径。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The tour is published in %1. Open %2 there in a web browser to see it.</source>
        <translation>漫游已发布到 %1。请在网页浏览器中打开其中的 %2 进行查看。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tour is written to %1, but with the problems reported before.</source>
        <translation>漫游已写入 %1，但存在之前报告的问题。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 could not be opened: no program to show folders answered.</source>
        <translation>无法打开文件夹 %1：没有可显示文件夹的程序响应。</translation>
    </message>
    <message>
        <source>This project&apos;s settings name %1 as the folder to publish into. It lies outside the project and was not chosen for this project on this computer: the project may have been moved or copied, or come from someone else.
Publish the tour into this folder?</source>
        <translation>此项目的设置把 %1 作为发布文件夹。它位于项目之外，且不是在这台电脑上为此项目选择的：项目可能被移动或复制过，或来自他人。
要把漫游发布到这个文件夹吗？</translation>
    </message>
    <message>
        <source>Publish there</source>
        <translation>发布到此处</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-182"/>
        <source>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</source>
        <translation>自从在这里打开或保存以来，另一个程序修改了漫游设置文件“%1”。自动保存不会覆盖它；您的更改保留在这里，直到您保存并选择如何处理。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. Load its version (your changes to the tour settings here are lost) or write yours over it?</source>
        <translation>自从在这里打开或保存以来，另一个程序修改了漫游设置文件“%1”。要载入它的版本（您在这里对漫游设置所做的更改将丢失），还是用您的版本覆盖它？</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>another program changed it again</source>
        <translation>另一个程序再次修改了它</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>project already open</source>
        <translation>项目已经打开</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>project not exist!</source>
        <translation>项目不存在！</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Exceptions!</source>
        <translation>版本不符！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+359"/>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>项目无法另存为“%1”：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The copy of the project is saved in %1.</source>
        <translation>项目的副本已保存到 %1。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>do you wanna save thr project?</source>
        <translation>是否保存项目？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="+201"/>
        <source>tishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>It&apos;s the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+209"/>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+206"/>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+203"/>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <location line="-199"/>
        <location line="+200"/>
        <source>Save Project as...</source>
        <translation>项目另存为...</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+201"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>About Orlavi Zelvano</source>
        <translation>关于 Orlavi Zelvano</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for Update...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help Topics...</source>
        <translation>帮助主题...</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+31"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+139"/>
        <source>Recent Projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+137"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+133"/>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Zelvano</source>
        <translation>关于 Zelvano</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+171"/>
        <source>About </source>
        <translation>关于 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The user&apos;s guide is not installed: %1 is missing.</source>
        <translation>未安装用户手册：缺少 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The user&apos;s guide could not be opened in a web browser. Open %1 in your browser to read it.</source>
        <translation>无法在网页浏览器中打开用户手册。请在浏览器中打开 %1 阅读。</translation>
    </message>
    <message>
        <source>The project name &quot;%1&quot; cannot contain &quot;/&quot; or &quot;\&quot;. Choose another name.</source>
        <translation>项目名称“%1”不能包含“/”或“\”。请换一个名称。</translation>
    </message>
    <message>
        <source>The tour configuration is being written.</source>
        <translation>正在写入漫游配置。</translation>
    </message>
    <message>
        <location filename="../src/shell/publishrunner.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one, then publish it.</source>
        <translation>没有打开的项目。请先新建或打开一个项目，再发布。</translation>
    </message>
</context>
<context>
    <name>ZLVMakeXconfig</name>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="+28"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="+52"/>
        <source>Auto rotate</source>
        <translation>自动旋转</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-1"/>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-3"/>
        <source>Rotate to the left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-5"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-26"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Next scene</source>
        <translation>下一场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-8"/>
        <location line="+9"/>
        <source>Little planet</source>
        <translation>小行星</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-31"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Previous scene</source>
        <translation>上一场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-27"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-17"/>
        <source>Rotate to the right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-5"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-12"/>
        <location line="+9"/>
        <source>Gyro</source>
        <translation>陀螺仪</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-15"/>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="+5"/>
        <source>VR mode</source>
        <translation>VR 模式</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-8"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-1"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Menu Button</source>
        <translation>菜单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thumbnail left shift</source>
        <translation>缩略图左移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thumbnail right shift</source>
        <translation>缩略图右移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>close windows</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hide navigate button</source>
        <translation>隐藏导航按钮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>load image...</source>
        <translation>正在加载图片...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left shift hotspot image</source>
        <translation>上一张热点图片</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right shift hotspot image</source>
        <translation>下一张热点图片</translation>
    </message>
    <message>
        <location filename="../src/tour/custombuttonsetimporter.cpp" line="+99"/>
        <source>Button pictures are not sufficient</source>
        <translation>按钮图片不全</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+36"/>
        <source>File:%1, error in picture format, failure to load.</source>
        <translation>文件：%1，图片格式错误，加载失败。</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-7"/>
        <source>Navigation buttons for computer</source>
        <translation>电脑端导航按钮</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Navigation buttons for smartphone（at most 5)</source>
        <translation>手机端导航按钮（最多 5 个）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Navigation buttons for tablet</source>
        <translation>平板端导航按钮</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>Buttons Style</source>
        <translation>按钮样式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UI Layout</source>
        <translation>界面布局</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Content</source>
        <translation>菜单内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Location</source>
        <translation>菜单位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Middle</source>
        <translation>中上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Style</source>
        <translation>菜单样式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad</source>
        <translation>平板</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>tishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>more than five</source>
        <translation>不能超过五个</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>Select zip file for the custom skin</source>
        <translation>选择自定义皮肤的 zip 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip (*.zip)</source>
        <translation>Zip 文件 (*.zip)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+15"/>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+11"/>
        <source>The folder &quot;%1&quot; for button sets cannot be created.</source>
        <translation>无法创建按钮样式文件夹“%1”。</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The preview &quot;%1&quot; of the button set cannot be written: %2</source>
        <translation>无法写入按钮样式的预览“%1”：%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Detailed</source>
        <translation>详情</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The supported file format is ZIP format without password.And the zip package should contain fifteen pictures in the format of png, JPG or bmp. The names of the pictures are in turn: auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout.</source>
        <translation>支持的文件格式为无密码的 ZIP 格式。压缩包中应包含 15 张 png、JPG 或 bmp 格式的图片，图片名称依次为：auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I see!</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>File:%1 is %2 MB; a button picture may be at most %3 MB.</source>
        <translation>文件：%1 大小为 %2 MB；按钮图片最大为 %3 MB。</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>超过 %1</translation>
    </message>
    <message>
        <source>The button pictures of the ZIP file come to more than %1 MB together; a button set may hold at most %1 MB.</source>
        <translation>ZIP 文件中的按钮图片合计超过 %1 MB；按钮样式最多只能包含 %1 MB。</translation>
    </message>
    <message>
        <source>File:%1 is %2 x %3 pixels; a button picture may be at most %4 x %4 pixels.</source>
        <translation>文件：%1 为 %2 x %3 像素；按钮图片最大为 %4 x %4 像素。</translation>
    </message>
    <message>
        <source>File:%1 cannot be written into the button set: %2</source>
        <translation>文件：%1 无法写入按钮样式：%2</translation>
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
        <translation>场景信息编辑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspots</source>
        <translation>热点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide</source>
        <translation>导览</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>trun scene</source>
        <translation>场景切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image photo</source>
        <translation>图片相册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>model</source>
        <translation>物体模型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>door</source>
        <translation>推拉门</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Street View Hotspot</source>
        <translation>街景热点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL Hotspot</source>
        <translation>网页热点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Hotspot</source>
        <translation>PDF热点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Map Hotspot</source>
        <translation>图片贴图热点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Initial angle</source>
        <translation>初始视角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baidu maps</source>
        <translation>百度地图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor Plan</source>
        <translation>平面图</translation>
    </message>
    <message>
        <location line="+591"/>
        <source>Pause the preview</source>
        <translation>暂停预览</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ZLVSceneManage</name>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+124"/>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ascending Order</source>
        <translation>升序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descending Order</source>
        <translation>降序</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 scenes are added successfully, click the images to edit the Initial View and Locations ect.</source>
        <translation>已成功添加 %1 个场景，点击图片可编辑初始视角和位置等。</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The project has been opened.</source>
        <translation>该项目已经打开。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one to add scenes.</source>
        <translation>没有打开的项目。请新建或打开一个项目来添加场景。</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+0"/>
        <source>The project has %n scene(s). Click a picture to edit its initial view, locations and more.</source>
        <translation>
            <numerusform>项目共有 %n 个场景。点击图片可编辑初始视角、位置等。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZLVSetIssueWidget</name>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>The Label of the User-defined Context Menu:</source>
        <translation>自定义右键菜单名称：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>URL for the User-defined Context Menu:</source>
        <translation>自定义右键菜单链接：</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Publish Location:</source>
        <translation>发布位置：</translation>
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
        <translation>全局背景音乐：</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Loop playbace the BGM</source>
        <translation>循环播放背景音乐</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Allow scenes rotate automaticlly in</source>
        <translation>场景在</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>second later auto rotate</source>
        <translation>秒后自动旋转</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Automatic rotation back to horizontal position.</source>
        <translation>自动旋转时回到水平位置。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go back to the default FOV value set.</source>
        <translation>恢复默认视角。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>seconds auto change next scene</source>
        <translation>秒后自动切换到下一场景</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Publish results to synchronize to VR cloud</source>
        <translation>发布结果同步到VR云</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Output Folder after Published</source>
        <translation>发布后打开输出文件夹</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>current account:</source>
        <translation>当前账号：</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Initial Display Mode</source>
        <translation>初始显示模式</translation>
    </message>
    <message>
        <location line="+67"/>
        <source> Preview</source>
        <translation> 预览</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <location line="-566"/>
        <source>Your Logo:</source>
        <translation>您的标志：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Logo Location:</source>
        <translation>标志位置：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>URL for Logo:</source>
        <translation>标志链接：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Orlavi Team</source>
        <translation>Orlavi 团队</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="+105"/>
        <source>Orlavi</source>
        <translation>Orlavi</translation>
    </message>
    <message>
        <location line="+275"/>
        <source>Default Mode</source>
        <translation>默认模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Mode</source>
        <translation>导览模式</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Roaming headlines cannot be empty!</source>
        <translation>漫游标题不能为空！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file name cannot be empty!</source>
        <translation>文件名不能为空！</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>issue Address error!</source>
        <translation>发布地址错误！</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Failed to create directory!</source>
        <translation>创建目录失败！</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>select a song</source>
        <translation>选择音乐</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="+66"/>
        <source>About Zelvano</source>
        <translation>关于 Zelvano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal Vision</source>
        <translation>正常视角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Little Planet</source>
        <translation>小行星</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="+22"/>
        <source>This is a placeholder address: the right-click menu will leave this entry out.</source>
        <translation>这是占位地址：右键菜单将不显示此条目。</translation>
    </message>
</context>
<context>
    <name>ZLVStartDialog</name>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="+26"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="+66"/>
        <location line="+450"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Preview</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="-241"/>
        <location line="+109"/>
        <location line="+24"/>
        <location line="+6"/>
        <location line="+31"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Project...</source>
        <translation>打开项目...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Recent Projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="-223"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>项目名称不能为空，请重新输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>项目名称包含特殊字符，请重新输入</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>project path cannot be empty</source>
        <translation>项目路径不能为空</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>项目路径包含特殊字符，请重新输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>project path is not exist</source>
        <translation>项目路径不存在</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+79"/>
        <location line="+15"/>
        <location line="+43"/>
        <location line="+32"/>
        <location line="+10"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>project path is already exist!</source>
        <translation>项目路径已存在！</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+78"/>
        <location line="+15"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-171"/>
        <source>No recent projects yet. Create a new project, or open a project file, and it will be listed here.</source>
        <translation>还没有最近的项目。新建一个项目或打开项目文件后，它会列在这里。</translation>
    </message>
    <message>
        <location line="+161"/>
        <location line="+109"/>
        <location line="+24"/>
        <location line="+6"/>
        <location line="+31"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+139"/>
        <location line="+31"/>
        <source>Version Exceptions!</source>
        <translation>版本不符！</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>No write permission for project path!</source>
        <translation>没有项目路径的写入权限！</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>project is updata, do you wana save?</source>
        <translation>项目已修改，是否保存？</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+36"/>
        <location line="+9"/>
        <source>confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The project %1 was not saved: another program changed its file. It stays open; save it from the main window to choose which version to keep.</source>
        <translation>项目 %1 未保存：另一个程序更改了其文件。项目保持打开；请在主窗口中保存，以选择保留哪个版本。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The project %1 was not saved (%2). It stays open.</source>
        <translation>项目 %1 未保存（%2）。项目保持打开。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>project already open</source>
        <translation>项目已经打开</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+8"/>
        <source>tishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>the project is not exist!</source>
        <translation>项目不存在！</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>confime</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the project already open!</source>
        <translation>项目已经打开！</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location line="-354"/>
        <source>new project%1</source>
        <translation>新建项目%1</translation>
    </message>
    <message>
        <source>The project name cannot contain &quot;/&quot; or &quot;\&quot;, please re-enter</source>
        <translation>项目名称不能包含“/”或“\”，请重新输入</translation>
    </message>
</context>
<context>
    <name>ZelvanoDialog</name>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.cpp" line="+27"/>
        <source>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</source>
        <translation>&lt;font color=#9accff&gt;版本：%1&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/shell/main.cpp" line="+86"/>
        <source>You have already run this application on your computer.</source>
        <translation>您已经在这台电脑上运行了本程序。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing program information...</source>
        <translation>正在初始化程序信息...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading the language file...</source>
        <translation>正在加载语言文件...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setting program style...</source>
        <translation>正在设置程序样式...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detecting file association...</source>
        <translation>正在检测文件关联...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing command line parameters...</source>
        <translation>正在处理命令行参数...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Starting the main thread...</source>
        <translation>正在启动主线程...</translation>
    </message>
</context>
<context>
    <name>LocalVideoCopy</name>
    <message>
        <location filename="../src/model/localvideocopy.cpp" line="+1"/>
        <source>the copy of the video %1</source>
        <translation>视频 %1 的复制</translation>
    </message>
</context>
<context>
    <name>RunningJobsQuestion</name>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Work is still running for this project: %1. Wait until it has ended, or stop it? A stopped import keeps the scenes it has finished; a stopped copy or publish leaves nothing behind.</source>
        <translation>此项目仍有工作在进行：%1。等待其结束，还是停止？停止的导入会保留已完成的场景；停止的复制或发布不会留下任何内容。</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>TourPublisher</name>
    <message>
        <location filename="../src/tour/tourpublisher.cpp" line="+1"/>
        <source>the publish of the tour</source>
        <translation>漫游的发布</translation>
    </message>
</context>
<context>
    <name>BigFileCopier</name>
    <message>
        <source>the copy of %1 was stopped</source>
        <translation>%1 的复制已停止</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>HotspotFileFormat</name>
    <message>
        <source>hotspot type error</source>
        <translation>有一个本程序不认识类型的热点未被读入。</translation>
    </message>
</context>
<context>
    <name>JpegBandDecoder</name>
    <message>
        <source>cannot open file</source>
        <translation>无法打开该文件</translation>
    </message>
    <message>
        <source>out of memory for %1 x %2 pixels</source>
        <translation>内存不足，无法处理 %1 x %2 像素</translation>
    </message>
</context>
<context>
    <name>ParsedProjectFile</name>
    <message>
        <source>not JSON</source>
        <translation>该文件不是项目文件的格式</translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>no project in it</source>
        <translation>其中没有项目</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>no file name</source>
        <translation>没有给出文件名</translation>
    </message>
    <message>
        <source>changed by another program</source>
        <translation>另一个程序修改了该文件</translation>
    </message>
</context>
<context>
    <name>TourArchiver</name>
    <message>
        <source>cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>无法打包 %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>TourConfigBuild</name>
    <message>
        <source>The project changed while its tour configuration was written; publish again.</source>
        <translation>写入漫游配置期间项目发生了变化；请重新发布。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update service&apos;s reply is empty.</source>
        <translation>更新服务的回复是空的。</translation>
    </message>
</context>
<context>
    <name>UpdateReply</name>
    <message>
        <source>no &quot;SUCCESS=&quot; in the reply</source>
        <translation>该回复不是更新服务的回复</translation>
    </message>
    <message>
        <source>no status digit after &quot;SUCCESS=&quot;</source>
        <translation>该回复没有给出状态</translation>
    </message>
    <message>
        <source>a new version without &quot;RVer=&quot;</source>
        <translation>该回复宣布有新版本，但没有版本号</translation>
    </message>
</context>
</TS>

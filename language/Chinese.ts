<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="8"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="53"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="120"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="817"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="995"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1002"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="59"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="121"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="820"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="996"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1003"/>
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
        <location filename="../src/shell/zlvmainwidget.cpp" line="402"/>
        <source>The preview is not built yet.</source>
        <translation>预览功能尚未完成。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="428"/>
        <source>Publishing is not built yet.</source>
        <translation>发布功能尚未完成。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="473"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="473"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="583"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="744"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="761"/>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="489"/>
        <source>open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="494"/>
        <source>save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <source>project is updata, do you wana save?</source>
        <translation>项目已修改，是否保存？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="583"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="744"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="761"/>
        <source>waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="583"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="761"/>
        <source>The project could not be saved.</source>
        <translation>项目无法保存。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <source>project already open</source>
        <translation>项目已经打开</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>project not exist!</source>
        <translation>项目不存在！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Version Exceptions!</source>
        <translation>版本不符！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>do you wanna save thr project?</source>
        <translation>是否保存项目？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="801"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="998"/>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="805"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="999"/>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="809"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1000"/>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="813"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1001"/>
        <source>Save Project as...</source>
        <translation>项目另存为...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="823"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1018"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="827"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1004"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="829"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1005"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="831"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1006"/>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="833"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1007"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="835"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1009"/>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="837"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1008"/>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="840"/>
        <source>About Orlavi Zelvano</source>
        <translation>关于 Orlavi Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="846"/>
        <source>Check for Update...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="849"/>
        <source>Help Topics...</source>
        <translation>帮助主题...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="861"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="890"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="870"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1010"/>
        <source>Recent Projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="874"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1012"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="879"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1013"/>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1014"/>
        <source>About Zelvano</source>
        <translation>关于 Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1015"/>
        <source>About </source>
        <translation>关于 </translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1016"/>
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1017"/>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
</context>
<context>
    <name>ZLVRunTime</name>
    <message>
        <location filename="../src/shell/zlvruntime.cpp" line="37"/>
        <source>Zelvano</source>
        <translation>Zelvano</translation>
    </message>
</context>
<context>
    <name>ZLVStartDialog</name>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="26"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="61"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="411"/>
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
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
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
        <location filename="../src/shell/zlvstartdialog.cpp" line="166"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>项目名称不能为空，请重新输入</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="169"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>项目名称包含特殊字符，请重新输入</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="180"/>
        <source>project path cannot be empty</source>
        <translation>项目路径不能为空</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="183"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>项目路径包含特殊字符，请重新输入</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="186"/>
        <source>project path is not exist</source>
        <translation>项目路径不存在</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <source>project path is already exist!</source>
        <translation>项目路径已存在！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
        <source>Version Exceptions!</source>
        <translation>版本不符！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>No write permission for project path!</source>
        <translation>没有项目路径的写入权限！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>project is updata, do you wana save?</source>
        <translation>项目已修改，是否保存？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="272"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <source>project already open</source>
        <translation>项目已经打开</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>tishi</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <source>the project is not exist!</source>
        <translation>项目不存在！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>confime</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>the project already open!</source>
        <translation>项目已经打开！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="374"/>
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
        <location filename="../src/shell/main.cpp" line="72"/>
        <source>You have already run this application on your computer.</source>
        <translation>您已经在这台电脑上运行了本程序。</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="90"/>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="91"/>
        <source>Initializing program information...</source>
        <translation>正在初始化程序信息...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="92"/>
        <source>Loading the language file...</source>
        <translation>正在加载语言文件...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="93"/>
        <source>Setting program style...</source>
        <translation>正在设置程序样式...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="96"/>
        <source>Detecting file association...</source>
        <translation>正在检测文件关联...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="99"/>
        <source>Processing command line parameters...</source>
        <translation>正在处理命令行参数...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="104"/>
        <source>Starting the main thread...</source>
        <translation>正在启动主线程...</translation>
    </message>
</context>
</TS>

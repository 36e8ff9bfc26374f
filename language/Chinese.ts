<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="50"/>
        <source>The project is open. The editing pages of the main window are not built yet.</source>
        <translation>项目已打开。主窗口的编辑页面尚未完成。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="62"/>
        <source>project already open</source>
        <translation>项目已经打开</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="64"/>
        <source>project not exist!</source>
        <translation>项目不存在！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="66"/>
        <source>Version Exceptions!</source>
        <translation>版本不符！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="95"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="95"/>
        <source>Confirm</source>
        <translation>确定</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="50"/>
        <source>The project is open. The editing pages of the main window are not built yet.</source>
        <translation>The project is open. The editing pages of the main window are not built yet.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="62"/>
        <source>project already open</source>
        <translation>The project is already open</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="64"/>
        <source>project not exist!</source>
        <translation>The project does not exist!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="66"/>
        <source>Version Exceptions!</source>
        <translation>Version mismatch!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="95"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="95"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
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
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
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
        <location filename="../src/shell/zlvstartdialog.cpp" line="166"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>The project name cannot be empty, please re-enter</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="169"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>The project name contains special characters, please re-enter</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="180"/>
        <source>project path cannot be empty</source>
        <translation>The project path cannot be empty</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="183"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>The project path contains special characters, please re-enter</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="186"/>
        <source>project path is not exist</source>
        <translation>The project path does not exist</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <source>project path is already exist!</source>
        <translation>The project path already exists!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
        <source>Version Exceptions!</source>
        <translation>Version mismatch!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>No write permission for project path!</source>
        <translation>No write permission for the project path!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>project is updata, do you wana save?</source>
        <translation>The project has changed. Do you want to save it?</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="272"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <source>project already open</source>
        <translation>The project is already open</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>tishi</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <source>the project is not exist!</source>
        <translation>The project does not exist!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>confime</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>the project already open!</source>
        <translation>The project is already open!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="374"/>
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
        <location filename="../src/shell/main.cpp" line="72"/>
        <source>You have already run this application on your computer.</source>
        <translation>You have already run this application on your computer.</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="90"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="91"/>
        <source>Initializing program information...</source>
        <translation>Initializing program information...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="92"/>
        <source>Loading the language file...</source>
        <translation>Loading the language file...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="93"/>
        <source>Setting program style...</source>
        <translation>Setting program style...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="96"/>
        <source>Detecting file association...</source>
        <translation>Detecting file association...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="99"/>
        <source>Processing command line parameters...</source>
        <translation>Processing command line parameters...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="104"/>
        <source>Starting the main thread...</source>
        <translation>Starting the main thread...</translation>
    </message>
</context>
</TS>

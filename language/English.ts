<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="8"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="53"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="120"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="817"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="995"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1002"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="59"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="121"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="820"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="996"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1003"/>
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
        <location filename="../src/shell/zlvmainwidget.cpp" line="402"/>
        <source>The preview is not built yet.</source>
        <translation>The preview is not built yet.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="428"/>
        <source>Publishing is not built yet.</source>
        <translation>Publishing is not built yet.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="473"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="473"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="583"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="744"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="761"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="489"/>
        <source>open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="494"/>
        <source>save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <source>project is updata, do you wana save?</source>
        <translation>The project has changed. Do you want to save it?</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="583"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="744"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="761"/>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="583"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="761"/>
        <source>The project could not be saved.</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <source>project already open</source>
        <translation>The project is already open</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>project not exist!</source>
        <translation>The project does not exist!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Version Exceptions!</source>
        <translation>The project belongs to another edition!</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>do you wanna save thr project?</source>
        <translation>Do you want to save the project?</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="801"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="998"/>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="805"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="999"/>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="809"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1000"/>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="813"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1001"/>
        <source>Save Project as...</source>
        <translation>Save Project as...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="823"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1018"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="827"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1004"/>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="829"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1005"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="831"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1006"/>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="833"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1007"/>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="835"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1009"/>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="837"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1008"/>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="840"/>
        <source>About Orlavi Zelvano</source>
        <translation>About Orlavi Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="846"/>
        <source>Check for Update...</source>
        <translation>Check for Update...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="849"/>
        <source>Help Topics...</source>
        <translation>Help Topics...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="861"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="890"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="870"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1010"/>
        <source>Recent Projects</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="874"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1012"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="879"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1013"/>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1014"/>
        <source>About Zelvano</source>
        <translation>About Zelvano</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1015"/>
        <source>About </source>
        <translation>About </translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1016"/>
        <source>Check for Update</source>
        <translation>Check for Update</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1017"/>
        <source>Help Center</source>
        <translation>Help Center</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="50"/>
        <source>The project is open. The editing pages of the main window are not built yet.</source>
        <translation>プロジェクトが開かれました。メインウィンドウの編集ページはまだ作成されていません。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="62"/>
        <source>project already open</source>
        <translation>プロジェクトは既に開いています</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="64"/>
        <source>project not exist!</source>
        <translation>プロジェクトが存在しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="66"/>
        <source>Version Exceptions!</source>
        <translation>バージョンが一致しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="95"/>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="95"/>
        <source>Confirm</source>
        <translation>確認</translation>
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
        <translation>スタート</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="56"/>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="87"/>
        <source>Preview</source>
        <translation>参照</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="102"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="107"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="115"/>
        <source>Open Project...</source>
        <translation>プロジェクトを開く...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="147"/>
        <source>Recent Projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="166"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>プロジェクト名は空にできません。再入力してください</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="169"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>プロジェクト名に特殊文字が含まれています。再入力してください</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="180"/>
        <source>project path cannot be empty</source>
        <translation>プロジェクトのパスは空にできません</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="183"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>プロジェクトのパスに特殊文字が含まれています。再入力してください</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="186"/>
        <source>project path is not exist</source>
        <translation>プロジェクトのパスが存在しません</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <source>project path is already exist!</source>
        <translation>プロジェクトのパスは既に存在します！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="214"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="219"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="321"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="347"/>
        <source>Version Exceptions!</source>
        <translation>バージョンが一致しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>No write permission for project path!</source>
        <translation>プロジェクトのパスに書き込み権限がありません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>project is updata, do you wana save?</source>
        <translation>プロジェクトが変更されました。保存しますか？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="271"/>
        <source>confrim</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="272"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="317"/>
        <source>project already open</source>
        <translation>プロジェクトは既に開いています</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>tishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <source>the project is not exist!</source>
        <translation>プロジェクトが存在しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="335"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>confime</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="342"/>
        <source>the project already open!</source>
        <translation>プロジェクトは既に開いています！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="374"/>
        <source>open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
</context>
<context>
    <name>ZelvanoDialog</name>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="35"/>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.cpp" line="26"/>
        <source>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</source>
        <translation>&lt;font color=#9accff&gt;バージョン：%1&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/shell/main.cpp" line="72"/>
        <source>You have already run this application on your computer.</source>
        <translation>このアプリケーションは既にこのコンピューターで実行されています。</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="90"/>
        <source>Version: %1</source>
        <translation>バージョン：%1</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="91"/>
        <source>Initializing program information...</source>
        <translation>プログラム情報を初期化しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="92"/>
        <source>Loading the language file...</source>
        <translation>言語ファイルを読み込んでいます...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="93"/>
        <source>Setting program style...</source>
        <translation>プログラムのスタイルを設定しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="96"/>
        <source>Detecting file association...</source>
        <translation>ファイルの関連付けを確認しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="99"/>
        <source>Processing command line parameters...</source>
        <translation>コマンドライン引数を処理しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="104"/>
        <source>Starting the main thread...</source>
        <translation>メインスレッドを起動しています...</translation>
    </message>
</context>
</TS>

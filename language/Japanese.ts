<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="8"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="53"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="120"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="817"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="995"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1002"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="59"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="121"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="820"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="996"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1003"/>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="122"/>
        <source>Scenes Management</source>
        <translation>シーン管理</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="128"/>
        <source>Hotspots Management</source>
        <translation>ホットスポット管理</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="134"/>
        <source>Relationship Map</source>
        <translation>関係マップ</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="140"/>
        <source>Skin Selection</source>
        <translation>スキン選択</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="146"/>
        <source>Publish Settings</source>
        <translation>公開設定</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="152"/>
        <source>PushButton</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="402"/>
        <source>The preview is not built yet.</source>
        <translation>プレビュー機能はまだ作成されていません。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="428"/>
        <source>Publishing is not built yet.</source>
        <translation>公開機能はまだ作成されていません。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="473"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>hint</source>
        <translation>ヒント</translation>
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
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="494"/>
        <source>save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <source>project is updata, do you wana save?</source>
        <translation>プロジェクトが変更されました。保存しますか？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>confrim</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="578"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="594"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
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
        <translation>プロジェクトを保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="631"/>
        <source>project already open</source>
        <translation>プロジェクトは既に開いています</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="635"/>
        <source>project not exist!</source>
        <translation>プロジェクトが存在しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Version Exceptions!</source>
        <translation>バージョンが一致しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="639"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>do you wanna save thr project?</source>
        <translation>プロジェクトを保存しますか？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="751"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="801"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="998"/>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="805"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="999"/>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="809"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1000"/>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="813"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1001"/>
        <source>Save Project as...</source>
        <translation>名前を付けてプロジェクトを保存...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="823"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1018"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="827"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1004"/>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="829"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1005"/>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="831"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1006"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="833"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1007"/>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="835"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1009"/>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="837"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1008"/>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="840"/>
        <source>About Orlavi Zelvano</source>
        <translation>Orlavi Zelvano について</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="846"/>
        <source>Check for Update...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="849"/>
        <source>Help Topics...</source>
        <translation>ヘルプトピック...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="861"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="890"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="870"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1010"/>
        <source>Recent Projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="874"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1012"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="879"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1013"/>
        <source>help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1014"/>
        <source>About Zelvano</source>
        <translation>Zelvano について</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1015"/>
        <source>About </source>
        <translation>について </translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1016"/>
        <source>Check for Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1017"/>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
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

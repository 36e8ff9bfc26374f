<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccountLoginWidget</name>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="+9"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="+22"/>
        <location line="+71"/>
        <source>Log in to upload</source>
        <translation>アップロードのためのログイン</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="-68"/>
        <source>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</source>
        <translation>アップロードサービスに接続できません。インターネット接続を確認してから、このウィンドウを閉じてもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The login page&apos;s address is not a secure one, so it is not opened.</source>
        <translation>ログインページのアドレスが安全ではないため、開きません。</translation>
    </message>
    <message>
        <source>The upload service did not give its login page: %1 Close this window and try again later.</source>
        <translation>アップロードサービスはログインページを返しませんでした：%1 このウィンドウを閉じて、後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AutoMapLoc</name>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+28"/>
        <source>Automatically match the map location for the scene with GPS information</source>
        <translation>GPS 情報からシーンの地図上の位置を自動で合わせる</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply to the current scene</source>
        <translation>現在のシーンに適用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to the current group</source>
        <translation>現在のグループに適用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to all scenes</source>
        <translation>すべてのシーンに適用</translation>
    </message>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+0"/>
        <source>This scene&apos;s picture carries no GPS position, so it cannot be placed automatically.</source>
        <translation>このシーンの画像には GPS 位置情報がないため、自動で配置できません。</translation>
    </message>
    <message>
        <location filename="../src/sceneeditor/automaploc.cpp" line="+0"/>
        <source>No GPS position in this picture</source>
        <translation>この画像には GPS 位置情報がありません</translation>
    </message>
</context>
<context>
    <name>CefWebView</name>
    <message>
        <location filename="../src/browser/cefwebview.cpp" line="+156"/>
        <source>Developer tools</source>
        <translation>開発者ツール</translation>
    </message>
</context>
<context>
    <name>ChangeSceneHpItem</name>
    <message>
        <location filename="../src/hotspots/changescenehpitem.cpp" line="+54"/>
        <source>Scene Transfer Hotspot</source>
        <translation>シーン切替ホットスポット</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Leads to no scene</source>
        <translation>どのシーンにも移動しません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To %1</source>
        <translation>%1 へ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Style:</source>
        <translation>スタイル：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go to:</source>
        <translation>移動先：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text hint:</source>
        <translation>テキストヒント：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit the View of destination:</source>
        <translation>移動先の視点を編集：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display little planet effect when 
switching into the current scene.</source>
        <translation>このシーンに切り替えるとき
リトルプラネット効果を表示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Indicator</source>
        <translation>インジケーターを表示</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+139"/>
        <source>go to </source>
        <translation>移動：</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Draw as an area</source>
        <translation>エリアとして描く</translation>
    </message>
</context>
<context>
    <name>CheckedFileCopy</name>
    <message>
        <source>something else is already there</source>
        <translation>そこには既に別のものがあります</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 はファイルではありません</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>%1 is gone</source>
        <translation>%1 はもうありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>CheckedFileWriter</name>
    <message>
        <location filename="../src/utils/checkedfilewriter.cpp" line="+25"/>
        <source>the disk did not take the data</source>
        <translation>ディスクにデータを書き込めませんでした</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the picture could not be encoded</source>
        <translation>画像をエンコードできませんでした</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be made</source>
        <translation>ファイルを作成できません</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the file could not be replaced</source>
        <translation>ファイルを置き換えられませんでした</translation>
    </message>
</context>
<context>
    <name>CircleSlider</name>
    <message>
        <location filename="../src/widgets/circleslider.cpp" line="+339"/>
        <location line="+16"/>
        <source>重置</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>CommonalityMessageDlg</name>
    <message>
        <location filename="../src/widgets/commonalitymessagedlg.ui" line="+9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>CustomHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+14"/>
        <source>Custom Hotspot</source>
        <translation>カスタムホットスポット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Webpage URL:</source>
        <translation>Web ページの URL：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pls input the hint text</source>
        <translation>ヒントのテキストを入力してください</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Display in a new window</source>
        <translation>新しいウィンドウで表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display in a pop-up window</source>
        <translation>ポップアップウィンドウで表示</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Embed Code:</source>
        <translation>埋め込みコード：</translation>
    </message>
</context>
<context>
    <name>CustomIconRow</name>
    <message>
        <location filename="../src/hotspots/customiconrow.cpp" line="+19"/>
        <source>Hotspot Icon Customization</source>
        <translation>ホットスポットアイコンのカスタマイズ</translation>
    </message>
</context>
<context>
    <name>DescriptorTree</name>
    <message>
        <source>another file system is mounted there</source>
        <translation>そこには別のファイルシステムがマウントされています</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>ファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>it cannot be removed</source>
        <translation>削除できません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>another file system is mounted at %1</source>
        <translation>%1 には別のファイルシステムがマウントされています</translation>
    </message>
    <message>
        <source>the root of a file system</source>
        <translation>ファイルシステムのルートです</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <location filename="../src/utils/desktoptrash.cpp" line="+31"/>
        <source>it is not there</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no trash can take it</source>
        <translation>受け入れられるごみ箱がありません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>no trash folder could be made for it</source>
        <translation>ごみ箱フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>it reaches onto another file system (%1)</source>
        <translation>別のファイルシステムにまたがっています（%1）</translation>
    </message>
</context>
<context>
    <name>ExplainTextWidget</name>
    <message>
        <location filename="../src/sceneeditor/explaintextwidget.cpp" line="+79"/>
        <source>Apply to the current scene</source>
        <translation>現在のシーンに適用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to the current group</source>
        <translation>現在のグループに適用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply to all scenes</source>
        <translation>すべてのシーンに適用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain effect</source>
        <translation>雨のエフェクト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snow effect</source>
        <translation>雪のエフェクト</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Scene Introduction</source>
        <translation>シーンの紹介</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scence Name:</source>
        <translation>シーン名：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text introduction:</source>
        <translation>テキスト紹介：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The written text will be automatically presented when you enter the scene.</source>
        <translation>シーンに入ると、このテキストが自動的に表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply text introduction to 
the current scene group</source>
        <translation>テキスト紹介を
現在のシーングループに適用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audio:</source>
        <translation>オーディオ：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slect file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the audio introduction file(*.mp3).</source>
        <translation>オーディオ紹介ファイル(*.mp3)を選択してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current audio file：</source>
        <translation>現在のオーディオファイル：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Music Name</source>
        <translation>音楽名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set the audio as the audio 
introduction or the background 
music for the current group.</source>
        <translation>このオーディオを現在のグループの
オーディオ紹介または
BGMに設定します。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Effect settings</source>
        <translation>エフェクト設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display little planet effects when 
switching into the current scene.</source>
        <translation>現在のシーンに切り替えるとき
リトルプラネット効果を表示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add scene effect:</source>
        <translation>シーンエフェクトを追加：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture blurring tool:</source>
        <translation>画像ぼかしツール：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vertical angle limitation:</source>
        <translation>垂直角度の制限：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Horizontal angle limitation:</source>
        <translation>水平角度の制限：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The scene does not rotate initially</source>
        <translation>シーンを最初に回転させない</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Initial View:</source>
        <translation>初期視点：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan:</source>
        <translation>パン：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt:</source>
        <translation>チルト：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fov:</source>
        <translation>視野：</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Pan: %1</source>
        <translation>パン：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt: %1</source>
        <translation>チルト：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fov: %1</source>
        <translation>視野：%1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>select a song</source>
        <translation>曲を選択</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1° to %2°</source>
        <translation>%1°〜%2°</translation>
    </message>
</context>
<context>
    <name>FloorPlanStore</name>
    <message>
        <location filename="../src/model/records/floorplanstore.cpp" line="+148"/>
        <source>the Map folder is a link to a folder outside the project, and nothing is written there: %1</source>
        <translation>Map フォルダーはプロジェクト外のフォルダーへのリンクのため、そこには何も書き込みません：%1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>it cannot be copied to %1: %2</source>
        <translation>%1 にコピーできません：%2</translation>
    </message>
    <message>
        <source>the scene group is gone</source>
        <translation>そのシーングループはもうありません</translation>
    </message>
</context>
<context>
    <name>GroupBkgWgt</name>
    <message>
        <location filename="../src/scenelist/groupbkgwgt.cpp" line="+35"/>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
</context>
<context>
    <name>GroupManger</name>
    <message>
        <location filename="../src/model/records/groupmanger.cpp" line="+21"/>
        <source>group%1</source>
        <translation>グループ%1</translation>
    </message>
</context>
<context>
    <name>HPInSceneWidget</name>
    <message>
        <location filename="../src/hotspots/hpinscenewidget.cpp" line="+46"/>
        <source>Hotspot(s) in this scene</source>
        <translation>このシーンのホットスポット</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Scene</source>
        <translation>現在のシーン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Group</source>
        <translation>現在のグループ</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>thishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>are you sure delete hot point?</source>
        <translation>ホットスポットを削除しますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>HTTPManger</name>
    <message>
        <location filename="../src/platform/httpmanger.cpp" line="+117"/>
        <location line="+35"/>
        <source>service address not allowed</source>
        <translation>許可されていないサービスアドレスです</translation>
    </message>
    <message numerus="yes">
        <location line="+158"/>
        <source>The service did not answer within %n second(s). Check the connection to the internet and try again.</source>
        <translation>
            <numerusform>サービスが %n 秒以内に応答しませんでした。インターネット接続を確認して、もう一度お試しください。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service&apos;s reply is larger than %1 KiB, so it was not read.</source>
        <translation>サービスの応答が %1 KiB を超えているため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <translation>サービスに問い合わせできませんでした：%1</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation> を開けませんでした</translation>
    </message>
    <message>
        <source>The service sent the request elsewhere (HTTP %1) without saying where; it was not followed.</source>
        <translation>サービスは転送先を示さずに要求を別の場所へ回しました（HTTP %1）。プログラムは従いませんでした。</translation>
    </message>
    <message>
        <source>The service sent the request on to %1 (HTTP %2); the program does not follow it there.</source>
        <translation>サービスは要求を %1 へ回しました（HTTP %2）。プログラムはそこへは従いません。</translation>
    </message>
    <message>
        <source>The service replied with HTTP status %1, which is no answer.</source>
        <translation>サービスは HTTP 状態 %1 で返しましたが、これは答えではありません。</translation>
    </message>
</context>
<context>
    <name>HotspotItemWidget</name>
    <message>
        <location filename="../src/hotspots/hotspotitemwidget.cpp" line="+65"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The pictures could not be saved: %1</source>
        <translation>画像を保存できません：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>画像ファイル (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text hint:</source>
        <translation>テキストヒント：</translation>
    </message>
</context>
<context>
    <name>HotspotMedia</name>
    <message>
        <location filename="../src/hotspots/hotspotmedia.cpp" line="+67"/>
        <source>%1 is a link to a folder outside the project, or lies outside it; nothing is written there</source>
        <translation>%1 はプロジェクト外のフォルダーへのリンクか、プロジェクトの外にあります。そこには何も書き込みません</translation>
    </message>
    <message>
        <source>The pictures of %1 are not replaced: another project file in the project&apos;s folder shows them too.</source>
        <translation>%1 の画像は置き換えられませんでした：プロジェクトのフォルダーにある別のプロジェクトファイルもこれらの画像を表示しています。</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>%1 を %2 にコピーできませんでした</translation>
    </message>
    <message>
        <source>cannot replace %1: it lies behind a link or outside the project</source>
        <translation>%1 は置き換えられません：リンクの先かプロジェクトの外にあります</translation>
    </message>
    <message>
        <source>cannot replace %1 while the project is being saved</source>
        <translation>プロジェクトの保存中は %1 を置き換えられません</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 holds a replacement the saved project does not settle</source>
        <translation>%1 は置き換えられません：%2 に保存済みのプロジェクトでは片付かない置き換えがあります</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 は置き換えられません：%2</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <translation>%1 をコピーできませんでした</translation>
    </message>
</context>
<context>
    <name>IconCustomDlg</name>
    <message>
        <location filename="../src/hotspots/iconcustomdlg.cpp" line="+39"/>
        <location line="+10"/>
        <source>Hotspot Icon Customization</source>
        <translation>ホットスポットアイコンのカスタマイズ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expand all</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scene Transfer Hotspot</source>
        <translation>シーン切替ホットスポット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image/Album Hotspot</source>
        <translation>画像/アルバムホットスポット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Hotspot</source>
        <translation>テキストホットスポット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Hotspot</source>
        <translation>動画ホットスポット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object Model Hotspot</source>
        <translation>オブジェクトモデルホットスポット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom Hotspot</source>
        <translation>カスタムホットスポット</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Narrow All</source>
        <translation>すべて折りたたむ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expand All</source>
        <translation>すべて展開</translation>
    </message>
</context>
<context>
    <name>IconCustomTreeItemWidget</name>
    <message>
        <location filename="../src/hotspots/iconcustomtreeitemwidget.cpp" line="+47"/>
        <location line="+78"/>
        <source>Select the image for the normal state</source>
        <translation>通常時の画像を選択</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Select the image for the active state</source>
        <translation>アクティブ時の画像を選択</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image (*.png *.jpg *.gif)</source>
        <translation>画像 (*.png *.jpg *.gif)</translation>
    </message>
</context>
<context>
    <name>IssueSuccessDlg</name>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="+9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Issue</source>
        <translation>公開</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Congratulations, the release was successful.</source>
        <translation>おめでとうございます。公開に成功しました。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View Now</source>
        <translation>今すぐ見る</translation>
    </message>
</context>
<context>
    <name>JpegLosslessTurn</name>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>%1 is too large to be turned upright</source>
        <translation>%1 は大きすぎるため、正しい向きに回転できません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>the orientation %1 is not one to turn by</source>
        <translation>向きの値 %1 は回転に使える値ではありません</translation>
    </message>
    <message>
        <source>the JPEG library cannot be started</source>
        <translation>JPEG ライブラリを開始できません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません（%1）</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; pictures stored on their side or upside down are turned upright up to %3 x %4 pixels</source>
        <translation>%1 x %2 ピクセルです。横向きや逆さまに保存された画像を正しい向きに回転できるのは %3 x %4 ピクセルまでです</translation>
    </message>
    <message>
        <source>it cannot be turned upright (%1)</source>
        <translation>正しい向きに回転できません（%1）</translation>
    </message>
    <message>
        <source>the turned picture cannot be read (%1)</source>
        <translation>回転後の画像を読み込めません（%1）</translation>
    </message>
</context>
<context>
    <name>ListItemAdd</name>
    <message>
        <location filename="../src/scenelist/listitemadd.cpp" line="+76"/>
        <source>Add Scene(s)</source>
        <translation>シーンを追加</translation>
    </message>
</context>
<context>
    <name>ListItemScene</name>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="+420"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>画像ファイル (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture of scene &quot;%1&quot; was not replaced with %2. %3</source>
        <translation>シーン「%1」の画像は %2 に置き換えられませんでした。%3</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <location filename="../src/widgets/loadingdialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
</context>
<context>
    <name>MainDlgConfig</name>
    <message>
        <source>the project is open read-only, because another program has it open</source>
        <translation>別のプログラムが開いているため、プロジェクトは読み取り専用で開かれています</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="+302"/>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Us</source>
        <translation>私たちについて</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About ZLV</source>
        <translation>ZLV について</translation>
    </message>
</context>
<context>
    <name>MenuContentList</name>
    <message>
        <location filename="../src/tour/menucontentlist.cpp" line="+102"/>
        <source>thishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whether to delete this menu content?</source>
        <translation>このメニュー項目を削除しますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ModelHpItem</name>
    <message>
        <location filename="../src/hotspots/modelhpitem.cpp" line="+18"/>
        <source>Object Model Hotspot</source>
        <translation>オブジェクトモデルホットスポット</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select images for the model</source>
        <translation>モデルの画像を選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file is selected</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show object model</source>
        <translation>オブジェクトモデルを表示</translation>
    </message>
</context>
<context>
    <name>PanoramaImporter</name>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="+87"/>
        <source>%1 is not imported: it is not a picture the program can read.</source>
        <translation>%1 は読み込まれませんでした：このプログラムで読める画像ではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>%1 is not imported: %2.</source>
        <translation>%1 は読み込まれませんでした：%2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not imported: no project is open.</source>
        <translation>%1 は読み込まれませんでした：プロジェクトが開かれていません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not imported: the file cannot be opened.</source>
        <translation>%1 は読み込まれませんでした：ファイルを開けません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not imported: the folder %2 cannot be made.</source>
        <translation>%1 は読み込まれませんでした：フォルダー %2 を作成できません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not imported: it cannot be copied into %2.</source>
        <translation>%1 は読み込まれませんでした：%2 にコピーできません。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is imported as scene %2, but %3 cannot be written into %4 (%5): the program shows no picture of the scene until its picture is replaced.</source>
        <translation>%1 はシーン %2 として読み込まれましたが、%3 を %4 に書き込めません（%5）。シーンの画像を置き換えるまで、その画像は表示されません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</source>
        <translation>%1 は %2 x %3 ピクセルで、幅が高さの 2 倍ではありません。読み込みましたが、パノラマは引き伸ばされて見えます。</translation>
    </message>
    <message>
        <source>%1 is not imported: it cannot be copied into %2 (%3).</source>
        <translation>%1 は読み込まれませんでした：%2 にコピーできません（%3）。</translation>
    </message>
    <message>
        <source>%1 is not imported: it cannot be turned upright into %2 (%3).</source>
        <translation>%1 は読み込まれませんでした：正しい向きに回転して %2 に保存できません（%3）。</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>開けません：%1</translation>
    </message>
    <message>
        <source>%1 is turned upright without loss of quality, but its edge that does not fill a whole block of the JPEG coding is left out: it is imported as %2 x %3 pixels.</source>
        <translation>%1 は画質を落とさずに正しい向きに回転しましたが、JPEG の符号化ブロックに満たない端の部分は切り落とされました：%2 x %3 ピクセルとして読み込みます。</translation>
    </message>
</context>
<context>
    <name>PdfFileCheck</name>
    <message>
        <source>%1 is not a PDF file: its name does not end in .pdf.</source>
        <translation>%1 は PDF ファイルではありません：名前が .pdf で終わっていません。</translation>
    </message>
    <message>
        <source>%1 is not a PDF file: it is not a file.</source>
        <translation>%1 は PDF ファイルではありません：ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file: its content does not begin as a PDF does.</source>
        <translation>%1 は PDF ファイルではありません：内容が PDF の形式で始まっていません。</translation>
    </message>
</context>
<context>
    <name>PdfHpItem</name>
    <message>
        <location filename="../src/hotspots/pdfhpitem.cpp" line="+24"/>
        <source>PDF Hotspot</source>
        <translation>PDFホットスポット</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Popup PDF File</source>
        <translation>PDF ファイルをポップアップ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Use Local PDF File</source>
        <translation>ローカルの PDF ファイルを使う</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online PDF</source>
        <translation>オンライン PDF</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF URL:</source>
        <translation>PDF の URL：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select PDF for Uploading:</source>
        <translation>アップロードする PDF を選択：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Select PDF for Uploading</source>
        <translation>アップロードする PDF を選択</translation>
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
        <translation>PDF をプロジェクトにコピーできませんでした：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only a PDF file can be chosen. %1</source>
        <translation>PDF ファイルのみ選択できます。%1</translation>
    </message>
</context>
<context>
    <name>PhoneWidget</name>
    <message>
        <location filename="../src/preview/phonewidget.cpp" line="+17"/>
        <source>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</source>
        <translation>この画面ではモバイルでの表示を正確に再現できません。公開して実際のモバイル端末でご覧ください</translation>
    </message>
</context>
<context>
    <name>ModelListWidget</name>
    <message>
        <location filename="../src/hotspots/modellistwidget.cpp" line="+32"/>
        <source>This picture cannot be shown</source>
        <translation>この画像は表示できません</translation>
    </message>
</context>
<context>
    <name>PhotoHpItem</name>
    <message>
        <location filename="../src/hotspots/photohpitem.cpp" line="+16"/>
        <source>Image/Album Hotspot</source>
        <translation>画像/アルバムホットスポット</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Pls upload image(s)</source>
        <translation>画像をアップロードしてください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show detail image</source>
        <translation>詳細画像を表示</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="+22"/>
        <source>it is not a picture the program can read</source>
        <translation>このプログラムで読める画像ではありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its size cannot be read</source>
        <translation>サイズを読み取れません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</source>
        <translation>%1 x %2 ピクセルです。このプログラムが扱える最大の画像は %3 x %4 です</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the file is damaged or incomplete (%1)</source>
        <translation>ファイルが壊れているか不完全です（%1）</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</source>
        <translation>%1 x %2 ピクセルです。JPEG 以外の画像は %3 x %4 ピクセルまでです</translation>
    </message>
    <message>
        <source>its name cannot be read in this locale (it is not written in the system&apos;s character encoding); rename the file and choose it again</source>
        <translation>この環境では名前を読み取れません（システムの文字コードで書かれていません）。ファイル名を変更して、もう一度選択してください</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>ファイルはもうありません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>開けません：%1</translation>
    </message>
</context>
<context>
    <name>PlaneWidget</name>
    <message>
        <location filename="../src/preview/planewidget.cpp" line="+17"/>
        <source>The current interface cannot really experience the mobile effect, please release it and watch it with real mobile devices</source>
        <translation>この画面ではモバイルでの表示を正確に再現できません。公開して実際のモバイル端末でご覧ください</translation>
    </message>
</context>
<context>
    <name>PlanerMapWgt</name>
    <message>
        <location filename="../src/sceneeditor/planermapwgt.cpp" line="+57"/>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Item</source>
        <translation>項目(&amp;I)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>trun</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>please select a map</source>
        <translation>平面図を選択してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>select file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>画像ファイル (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The floor plan picture could not be used: %1</source>
        <translation>平面図の画像を使用できませんでした：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>waring</source>
        <translation>警告</translation>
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
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>are you sure delete this map?</source>
        <translation>この平面図を削除しますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confim</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A scene group can only add one plane map. If you need to add more than one map, please group the scene group and try again.</source>
        <translation>1 つのシーングループに追加できる平面図は 1 枚だけです。複数追加するには、シーングループを分けてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The floor plan picture %1 cannot be shown: %2.
Please select a map.</source>
        <translation>平面図の画像 %1 を表示できません：%2。
マップを選択してください。</translation>
    </message>
    <message>
        <source>%1 cannot be the floor plan: %2.</source>
        <translation>%1 は平面図として使用できません：%2。</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../src/preview/previewdialog.ui" line="+9"/>
        <location line="+23"/>
        <location filename="../src/preview/previewdialog.cpp" line="+28"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Smartphone</source>
        <translation>スマートフォン</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tablet</source>
        <translation>タブレット</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Computer</source>
        <translation>パソコン</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ProblemListDialog</name>
    <message>
        <location filename="../src/widgets/problemlistdialog.cpp" line="+45"/>
        <source>%1 problems were met:</source>
        <translation>%1 件の問題がありました：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../src/widgets/progressdialog.cpp" line="+18"/>
        <source>Publishing...</source>
        <translation>公開中...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../src/widgets/progressdialog.cpp" line="+31"/>
        <source>VR uploading...</source>
        <translation>VR をアップロード中...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>is out of.....</source>
        <translation>を出力中.....</translation>
    </message>
</context>
<context>
    <name>ProjectHold</name>
    <message>
        <source>Project in use</source>
        <translation>使用中のプロジェクト</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>読み取り専用で開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>on this computer</source>
        <translation>このコンピューター上の</translation>
    </message>
    <message>
        <source>on the computer %1</source>
        <translation>コンピューター %1 上の</translation>
    </message>
    <message>
        <source>The project %1 may be open in another program: its folder holds a lock file that cannot be read, %2. Open the project read-only? You can look at it and keep a copy with Save As, but not save it. If no other program has it open, remove that file and open the project again.</source>
        <translation>プロジェクト %1 は別のプログラムで開かれている可能性があります。フォルダーに読み取れないロックファイル %2 があります。読み取り専用で開きますか？内容を見て「名前を付けて保存」でコピーを残せますが、保存はできません。ほかのプログラムで開かれていない場合は、そのファイルを削除してからもう一度開いてください。</translation>
    </message>
    <message>
        <source>The project %1 is open in another program: process %2 of the user %3 %4 has held it since %5. Open the project read-only? You can look at it and keep a copy with Save As, but not save it; what the other program has not saved yet stays as it is.</source>
        <translation>プロジェクト %1 は別のプログラムで開かれています。%4ユーザー %3 のプロセス %2 が %5 から使用しています。読み取り専用で開きますか？内容を見て「名前を付けて保存」でコピーを残せますが、保存はできません。別のプログラムがまだ保存していない内容はそのまま残ります。</translation>
    </message>
</context>
<context>
    <name>ProjectManger</name>
    <message>
        <source>%1 was kept: the project names %2 in its place, which is not on disk.</source>
        <translation>%1 は残しました。プロジェクトはその代わりに %2 を指定していますが、ディスク上にありません。</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/projectmanger.cpp" line="+1"/>
        <source>the import of %n panorama(s)</source>
        <translation>
            <numerusform>%n 枚のパノラマの取り込み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/projectfilereader.cpp" line="+222"/>
        <source>%n scene folder(s) that &quot;%1&quot; does not list were moved to the trash, to %2. Take them back from there if you still need them.</source>
        <translation>
            <numerusform>「%1」に載っていないシーンフォルダー %n 個をごみ箱（%2）へ移しました。まだ必要な場合はそこから戻してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n scene folder(s) that &quot;%1&quot; does not list could not be moved to the trash and stay where they are, in %2: %3. The desktop&apos;s trash did not take them, and the program deletes nothing that may still be yours. Remove them yourself if you no longer need them.</source>
        <translation>
            <numerusform>「%1」に載っていないシーンフォルダー %n 個をごみ箱へ移せなかったため、%2 にそのまま残っています：%3。デスクトップのごみ箱が受け入れず、このプログラムはまだ必要かもしれないものを削除しません。不要であればご自分で削除してください。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="+182"/>
        <source>%1 (copy).zlv</source>
        <translation>%1 (コピー).zlv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (copy %2).zlv</source>
        <translation>%1 (コピー %2).zlv</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</source>
        <translation>「%1」を開けません：プロジェクトファイルではないか、壊れています（%2）。</translation>
    </message>
    <message>
        <location filename="../src/shell/projectmessagebox.cpp" line="+17"/>
        <source>tishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="-59"/>
        <source> scene already exist</source>
        <translation> シーンは既に存在します</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the project&apos;s folder cannot be read as a project file, so nobody can tell which files of the folder it needs. Until it can be read, nothing the program removes from the folder is deleted: it goes to the trash, %2.</source>
        <translation>プロジェクトのフォルダーにある「%1」はプロジェクトファイルとして読み込めないため、それがフォルダーのどのファイルを必要としているか判断できません。読み込めるようになるまで、プログラムがこのフォルダーから取り除くものは削除せず、ごみ箱へ移します：%2。</translation>
    </message>
</context>
<context>
    <name>PublishPathRules</name>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="+56"/>
        <source>The output name &quot;%1&quot; must be a plain folder name.</source>
        <translation>出力名「%1」にはパスを含まないフォルダー名を指定してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The publish folder is not set.</source>
        <translation>公開先フォルダーが設定されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder &quot;%1&quot; holds the project; choose another folder.</source>
        <translation>出力フォルダー「%1」にはプロジェクトが含まれています。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder &quot;%1&quot; holds the application; choose another folder.</source>
        <translation>出力フォルダー「%1」にはアプリケーションが含まれています。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The publish folder &quot;%1&quot; must be a full path, such as &quot;%2&quot;.</source>
        <translation>公開先フォルダー「%1」はフルパスで指定してください（例：「%2」）。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="+14"/>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The hyperlink is empty.</source>
        <translation>ハイパーリンクが空です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>confrim</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/model/records/mapdata.cpp" line="+17"/>
        <source>baiduMap</source>
        <translation>Baidu マップ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>googleMap</source>
        <translation>Google マップ</translation>
    </message>
    <message>
        <location filename="../src/widgets/filedialogs.cpp" line="+17"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>画像ファイル (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>RadarView</name>
    <message>
        <location filename="../src/sceneeditor/radarview.cpp" line="+21"/>
        <source>Current radar viewport</source>
        <translation>現在のレーダー視点</translation>
    </message>
</context>
<context>
    <name>SceneIdCensus</name>
    <message>
        <location filename="../src/model/disk/sceneidcensus.cpp" line="+24"/>
        <location line="+6"/>
        <source>its list of groups is damaged</source>
        <translation>グループの一覧が壊れています</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a scene has no id, or its id is not a whole number</source>
        <translation>ID がない、または ID が整数でないシーンがあります</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the scene id %1 is out of range</source>
        <translation>シーン ID %1 が範囲外です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the scene id %1 is used by two scenes</source>
        <translation>シーン ID %1 が 2 つのシーンで使われています</translation>
    </message>
</context>
<context>
    <name>SceneListWidget</name>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+86"/>
        <location line="+542"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+309"/>
        <source>Dissolve Group</source>
        <translation>グループを解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top</source>
        <translation>先頭に移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add New Group</source>
        <translation>新しいグループを追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Establish Sisterhood</source>
        <translation>姉妹シーンを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dissolve Sisterhood</source>
        <translation>姉妹シーンを解除</translation>
    </message>
    <message>
        <location line="-241"/>
        <location line="+6"/>
        <location line="+268"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Deleting the scene will also delete the relevant hotspots, 
radars and guide points. Are you sure you want to delete it?</source>
        <translation>シーンを削除すると、関連するホットスポット、
レーダー、ガイドポイントも削除されます。削除してもよろしいですか？</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Executing this command will clear all hotspots.
Do you want to continue?</source>
        <translation>このコマンドを実行すると、すべてのホットスポットが削除されます。
続行しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one, then add the scenes.</source>
        <translation>開いているプロジェクトがありません。新しいプロジェクトを作成するか開いてから、シーンを追加してください。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="+0"/>
        <source>No scene was added: the folder %1 cannot be made.</source>
        <translation>シーンは追加されませんでした。フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistcommands.cpp" line="+0"/>
        <source>These sister scenes are deleted with it, with their folders: %1.</source>
        <translation>次の姉妹シーンもフォルダーごと一緒に削除されます：%1。</translation>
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
        <translation>姉妹シーン切り替え</translation>
    </message>
</context>
<context>
    <name>ScenePictureReplacer</name>
    <message>
        <location filename="../src/scenelist/scenepicturereplacer.cpp" line="+88"/>
        <source>The scene has no record.</source>
        <translation>このシーンには記録がありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No project is open.</source>
        <translation>プロジェクトが開かれていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file.</source>
        <translation>%1 はファイルではありません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is one of the scene&apos;s own files and cannot be its panorama.</source>
        <translation>%1 はこのシーン自身のファイルの一つなので、そのパノラマにはできません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scene&apos;s folder %1 is a link to a folder outside the project, or lies outside it; the files there may be yours, so nothing in it is replaced.</source>
        <translation>シーンのフォルダー %1 はプロジェクト外のフォルダーへのリンクか、プロジェクトの外にあります。中のファイルはご自分のものかもしれないため、何も置き換えません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>%1 を画像として読み込めません：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture of the scene is not replaced while the project is being saved; try again when the save has finished.</source>
        <translation>プロジェクトの保存中のため、シーンの画像は置き換えられません。保存が終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture of the scene is not replaced: %1 holds an earlier replacement that the saved project does not settle.</source>
        <translation>シーンの画像は置き換えられません：%1 に以前の置き換えが残っており、保存済みのプロジェクトではその結果を決められません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+38"/>
        <source>The picture of the scene is not replaced: %1.</source>
        <translation>シーンの画像は置き換えられていません：%1。</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>The new files of %1 cannot be written: %2</source>
        <translation>%1 の新しいファイルを書き込めません：%2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 は使用できません：%2。</translation>
    </message>
</context>
<context>
    <name>SlidingDoorItem</name>
    <message>
        <location filename="../src/hotspots/slidingdooritem.cpp" line="+27"/>
        <source>Picture Map Hotspot</source>
        <translation>画像マップホットスポット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sliding Door Hotspot</source>
        <translation>スライドドアホットスポット</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pls upload images</source>
        <translation>画像をアップロードしてください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace picture</source>
        <translation>画像を置き換え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove picture</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whether or not to drag</source>
        <translation>ドラッグできるか</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please try to click.</source>
        <translation>クリックしてみてください。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pls try to open the door.</source>
        <translation>ドアを開けてみてください。</translation>
    </message>
</context>
<context>
    <name>StagedReplacement</name>
    <message>
        <location filename="../src/model/jobs/stagedreplacement.cpp" line="+110"/>
        <source>%1 lies behind a link or outside the project</source>
        <translation>%1 はリンクの先かプロジェクトの外にあります</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <location line="+59"/>
        <source>%1 cannot be prepared</source>
        <translation>%1 を準備できません</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1 is still used elsewhere and stays</source>
        <translation>%1 はほかでまだ使われているため残します</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 cannot be prepared: %2</source>
        <translation>%1 を準備できません：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be moved aside</source>
        <translation>%1 を退避できません</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+23"/>
        <source>%1 cannot be put in place</source>
        <translation>%1 を所定の位置に置けません</translation>
    </message>
    <message>
        <source>%1 is used by another project file in the project&apos;s folder and stays</source>
        <translation>%1 はプロジェクトのフォルダーにある別のプロジェクトファイルで使われているため残します</translation>
    </message>
    <message>
        <source>the project names neither the old nor the new content</source>
        <translation>プロジェクトは古い内容も新しい内容も参照していません</translation>
    </message>
    <message>
        <source>its record cannot be read</source>
        <translation>その記録を読み込めません</translation>
    </message>
    <message>
        <source>its work folder cannot be cleared</source>
        <translation>その作業フォルダーを空にできません</translation>
    </message>
    <message>
        <source>another project file of the folder names %1, so the saved one cannot take its place</source>
        <translation>フォルダー内の別のプロジェクトファイルが %1 を参照しているため、保存したものに置き換えられません</translation>
    </message>
    <message>
        <source>not every file could be moved back</source>
        <translation>一部のファイルを元に戻せませんでした</translation>
    </message>
    <message>
        <source>its work folder cannot be removed</source>
        <translation>その作業フォルダーを削除できません</translation>
    </message>
    <message>
        <source>another project file of the folder names %1 of the old content, and the new content has its name</source>
        <translation>フォルダー内の別のプロジェクトファイルが古い内容の %1 を参照しており、新しい内容に同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>not every file could be moved back, or a project file of the folder names it</source>
        <translation>一部のファイルを元に戻せなかったか、フォルダー内のプロジェクトファイルがそれを参照しています</translation>
    </message>
    <message>
        <source>a folder of it is a link that leads elsewhere</source>
        <translation>そのフォルダーの一つが別の場所を指すリンクです</translation>
    </message>
    <message>
        <source>its list of new files cannot be read</source>
        <translation>その新しいファイルの一覧を読み込めません</translation>
    </message>
    <message>
        <source>its list of new files names %1, which is not in the folder</source>
        <translation>その新しいファイルの一覧には、フォルダーにない %1 が含まれています</translation>
    </message>
</context>
<context>
    <name>StreetViewHpItem</name>
    <message>
        <location filename="../src/hotspots/customhpitem.cpp" line="+60"/>
        <source>Street View Hotspot</source>
        <translation>ストリートビューホットスポット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Street View URL</source>
        <translation>ストリートビューの URL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show Streetview</source>
        <translation>ストリートビューを表示</translation>
    </message>
</context>
<context>
    <name>StyleGrid</name>
    <message>
        <location filename="../src/hotspots/stylegrid.cpp" line="+86"/>
        <source>Draw as an area</source>
        <translation>エリアとして描く</translation>
    </message>
</context>
<context>
    <name>StyledHpItem</name>
    <message>
        <location filename="../src/hotspots/styledhpitem.cpp" line="+37"/>
        <source>Style:</source>
        <translation>スタイル：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Show Indicator</source>
        <translation>インジケーターを表示</translation>
    </message>
</context>
<context>
    <name>TextPhItem</name>
    <message>
        <location filename="../src/hotspots/texthpitem.cpp" line="+17"/>
        <source>Text Hotspot</source>
        <translation>テキストホットスポット</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Display Mode:</source>
        <translation>表示方法：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display picture and text</source>
        <translation>画像とテキストを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display text only</source>
        <translation>テキストのみ表示</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text_Hotspot_MoreInfo</source>
        <translation>詳しい情報</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>More information</source>
        <translation>詳しい情報</translation>
    </message>
</context>
<context>
    <name>ThreadObject</name>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="+176"/>
        <source>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</source>
        <translation>%1 はリンクでプロジェクトフォルダーの外を指しています。何も公開されません。ファイルそのものをプロジェクトに入れてください。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Release success!!!</source>
        <translation>公開に成功しました！</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The panorama section is being sliced.</source>
        <translation>パノラマを分割しています。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Scene %1 has no tiles, because its panorama could not be sliced; the tour is not published.</source>
        <translation>シーン %1 のパノラマを分割できなかったため、タイルがありません。ツアーは公開されません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scene %1 has neither a panorama nor tiles; the tour is not published.</source>
        <translation>シーン %1 にはパノラマもタイルもないため、ツアーは公開されませんでした。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The panorama %1 of scene %2 is damaged and is not sliced: %3</source>
        <translation>シーン %2 のパノラマ %1 は壊れているため、分割されません：%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The panorama %1 of scene %2 is wider than %3 pixels and is not sliced.</source>
        <translation>シーン %2 のパノラマ %1 は幅が %3 ピクセルを超えているため、分割されません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The panorama %1 of scene %2 is not sliced: %3.</source>
        <translation>シーン %2 のパノラマ %1 は分割されません：%3。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tiles of scene %1 could not be written into %2; the tour is not published.</source>
        <translation>シーン %1 のタイルを %2 に書き込めませんでした。ツアーは公開されません。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 document create failed!</source>
        <translation>フォルダー %1 を作成できませんでした！</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The published files are being output.</source>
        <translation>公開ファイルを出力しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tour could not be written whole; %1 is left as it was.</source>
        <translation>ツアーを完全に書き出せなかったため、%1 は元のままです。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list of the tour&apos;s files could not be written into %1 (%2); the next publish moves this tour to the trash instead of replacing it.</source>
        <translation>ツアーのファイル一覧を %1 に書き込めませんでした（%2）。次回の公開では、このツアーを置き換えずにごみ箱へ移します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old tour could not be removed entirely; what is left of it is in %1.</source>
        <translation>古いツアーを完全には削除できませんでした。残りは %1 にあります。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 lies outside the output folder and is not copied.</source>
        <translation>%1 は出力フォルダーの外にあるため、コピーされません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be copied into the tour.</source>
        <translation>%1 をツアーにコピーできませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a link that leads out of the project; it is left out of the tour.</source>
        <translation>%1 はプロジェクトの外を指すリンクのため、ツアーには含めません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to a folder that holds it; it is left out of the tour.</source>
        <translation>%1 はそれ自身を含むフォルダーへのリンクのため、ツアーには含めません。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The folder &quot;%1&quot; exists. Publishing replaces the tour in it; other files in it stay. Continue?</source>
        <translation>フォルダー「%1」は既に存在します。公開するとその中のツアーを置き換えます。ほかのファイルはそのまま残ります。続けますか？</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder &quot;%1&quot; exists. Publishing puts the new tour in it. This program cannot prove it wrote %2, so they go to the trash, not away. Other files in it stay. Continue?</source>
        <translation>フォルダー「%1」は既に存在します。公開すると新しいツアーをその中に置きます。%2 をこのプログラムが書き込んだと確認できないため、それらは削除せずにごみ箱へ移します。ほかのファイルはそのまま残ります。続けますか？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a link; it is left out of the upload.</source>
        <translation>%1 はリンクのため、アップロードには含めません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 compressed faild!</source>
        <translation>%1 の圧縮に失敗しました！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>please login VR</source>
        <translation>VR にログインしてください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>filePath is not exist!</source>
        <translation>ファイルパスが存在しません！</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="+52"/>
        <source>The upload service sent an unreadable reply.</source>
        <translation>アップロードサービスから読み取れない応答が返されました。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The upload service sent no result code.</source>
        <translation>アップロードサービスから結果コードが返されませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The upload service sent no tour address.</source>
        <translation>アップロードサービスからツアーのアドレスが返されませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The upload service sent a tour address that is not a secure web address, so it is not used.</source>
        <translation>アップロードサービスが返したツアーのアドレスは安全な Web アドレスではないため、使用しません。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="+58"/>
        <source>Config/config.txt could not be read.</source>
        <translation>Config/config.txt を読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Config/config.js could not be written.</source>
        <translation>Config/config.js を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location filename="../src/tour/panoramatiler.cpp" line="+256"/>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a picture this program reads (%1)</source>
        <translation>このプログラムで読み込める画像ではありません（%1）</translation>
    </message>
    <message>
        <location filename="../src/tour/tourplayercopier.cpp" line="+96"/>
        <source>The player&apos;s pages are missing from %1; reinstall the program.</source>
        <translation>%1 にプレーヤーのページがありません。プログラムを再インストールしてください。</translation>
    </message>
    <message>
        <source>Scene %1 is not sliced: its folder holds the tiles of an earlier picture in %2, which another project file of the folder names or which cannot be moved to the trash; the tour is not published.</source>
        <translation>シーン %1 は分割されませんでした：そのフォルダーの %2 に以前の画像のタイルがあり、フォルダー内の別のプロジェクトファイルがそれを参照しているか、ごみ箱へ移せません。ツアーは公開されません。</translation>
    </message>
    <message>
        <source>%1 is a folder; only the files the tour names are copied, so it is left out.</source>
        <translation>%1 はフォルダーです。ツアーが参照するファイルだけをコピーするため、含めません。</translation>
    </message>
    <message>
        <source>%1 It is left out of the tour.</source>
        <translation>%1 ツアーには含めません。</translation>
    </message>
    <message>
        <source>%1 is a web page; no file of the project is published as one, so it is left out.</source>
        <translation>%1 は Web ページです。プロジェクトのファイルが Web ページとして公開されることはないため、含めません。</translation>
    </message>
    <message>
        <source>out of memory for bands of %1 pixels</source>
        <translation>%1 ピクセルの行を処理するメモリが足りません</translation>
    </message>
    <message numerus="yes">
        <source> (%n tile(s) of it could not be removed)</source>
        <translation>
            <numerusform>（そのうち %n 個のタイルを削除できませんでした）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>issue File name: %1 is empty!</source>
        <translation>ツアーのファイル名「%1」は使えません。普通のファイル名を入力してください。</translation>
    </message>
    <message>
        <source> copy failed</source>
        <translation> をコピーできませんでした</translation>
    </message>
</context>
<context>
    <name>TourConfigWriter</name>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="+171"/>
        <source>No project is open.</source>
        <translation>プロジェクトが開かれていません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The tour configuration &quot;%1&quot; could not be written: %2</source>
        <translation>ツアー設定ファイル「%1」を書き込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>TourFolderSwap</name>
    <message>
        <location filename="../src/tour/tourfolderswap.cpp" line="+70"/>
        <source>Another publish is writing the tour %1 now. Wait until it has ended.</source>
        <translation>別の公開処理がツアー %1 を書き込んでいます。終わるまでお待ちください。</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 in the folder %2 is not part of a tour this program wrote, and the new tour needs its name; nothing is replaced. Move it away, or choose another output name.</source>
        <translation>フォルダー %2 の %1 はこのプログラムが書き出したツアーの一部ではなく、新しいツアーがその名前を必要とします。何も置き換えていません。移動するか、別の出力名を選んでください。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 in the folder %2 is not a file this program can prove it wrote, and it could not be moved to the trash (%3). Nothing is replaced or deleted. Move it away yourself, or choose another output name.</source>
        <translation>フォルダー %2 内の %1 はこのプログラムが書き込んだと確認できるファイルではなく、ごみ箱へも移せませんでした（%3）。何も置き換えず、削除もしていません。ご自分で移動するか、別の出力名を選択してください。</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The tour published before is kept in %1.</source>
        <translation>以前に公開したツアーは %1 に残してあります。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The folder %1 cannot be written. Choose another publish folder.</source>
        <translation>フォルダー %1 に書き込めません。別の公開フォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a folder of its own; the tour is not written over it. Choose another output name.</source>
        <translation>%1 は独立したフォルダーではないため、ツアーで上書きしません。別の出力名を選んでください。</translation>
    </message>
</context>
<context>
    <name>TourKeyPointsList</name>
    <message>
        <location filename="../src/sceneeditor/tourkeypointslist.cpp" line="+62"/>
        <source>Guide Points</source>
        <translation>ガイドのキーポイント</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+256"/>
        <source>Preview the guide</source>
        <translation>ガイドをプレビュー</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Key Point</source>
        <translation>キーポイント</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Pause the preview</source>
        <translation>プレビューを一時停止</translation>
    </message>
</context>
<context>
    <name>TourMenuEntry</name>
    <message>
        <source>Not published: no Logo picture</source>
        <translation>公開されません：ロゴ画像がありません</translation>
    </message>
    <message>
        <source>Not published: no title</source>
        <translation>公開されません：タイトルがありません</translation>
    </message>
    <message>
        <source>Placeholder address: no link</source>
        <translation>仮のアドレス：リンクなし</translation>
    </message>
    <message>
        <source>The tour leaves this entry out: its picture is not in the project&apos;s Logo folder.</source>
        <translation>ツアーにはこの項目を表示しません：その画像がプロジェクトの Logo フォルダーにありません。</translation>
    </message>
    <message>
        <source>The tour leaves this entry out: it has no title.</source>
        <translation>ツアーにはこの項目を表示しません：タイトルがありません。</translation>
    </message>
    <message>
        <source>The tour shows this entry without a link: its address is a placeholder. Enter an address of your own to publish the link.</source>
        <translation>ツアーではこの項目をリンクなしで表示します：アドレスが仮のものです。リンクを公開するには、ご自身のアドレスを入力してください。</translation>
    </message>
    <message>
        <source>None of the menu&apos;s entries can be shown (each lacks a title or its picture), so the tour will have no menu. Give the entries a title on the skin page to show the menu.</source>
        <translation>メニューの項目はどれも表示できません（どの項目にもタイトルか画像がありません）。そのため、ツアーにはメニューが表示されません。メニューを表示するには、スキンのページで項目にタイトルを付けてください。</translation>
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
        <translation>ここにキーポイントを挿入</translation>
    </message>
</context>
<context>
    <name>TourSettingsDlg</name>
    <message>
        <location filename="../src/sceneeditor/toursettingsdlg.cpp" line="+31"/>
        <location line="+16"/>
        <source>Guide Settings</source>
        <translation>ガイドの設定</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide hot spots and skin when playing guide.</source>
        <translation>ガイド再生中はホットスポットとスキンを隠す。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play the guide on a continuous loop.</source>
        <translation>ガイドを繰り返し再生する。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn off background music and scenario audio 
during tour guide.</source>
        <translation>ガイド中は BGM と
シーンの音声を止める。</translation>
    </message>
</context>
<context>
    <name>UnfinishedReplacements</name>
    <message>
        <source>%1, which the project names, is not on disk</source>
        <translation>プロジェクトが指定する %1 がディスク上にありません</translation>
    </message>
    <message>
        <source>the picture of scene %1</source>
        <translation>シーン %1 の画像</translation>
    </message>
    <message>
        <source>the pictures of hotspot %1</source>
        <translation>ホットスポット %1 の画像</translation>
    </message>
    <message>
        <source>another project file of the folder names %1 of the old content, and the new content has its name</source>
        <translation>フォルダー内の別のプロジェクトファイルが古い内容の %1 を参照しており、新しい内容に同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>an earlier replacement</source>
        <translation>以前の置き換え</translation>
    </message>
    <message>
        <source>its record is gone, and the trash does not take what is left</source>
        <translation>その記録はなく、残りのものをごみ箱が受け付けません</translation>
    </message>
    <message>
        <source>An earlier replacement left %1 without its record; what it held may still be needed and was moved to the trash: %2.</source>
        <translation>以前の置き換えで、記録のない %1 が残っていました。中身がまだ必要かもしれないため、ごみ箱へ移しました：%2。</translation>
    </message>
    <message>
        <source>The unfinished replacement of %1 cannot be settled: its record in %2 cannot be read, or names files that are not its own. Nothing was moved or deleted; the files in that folder stay there. Look through them, and remove the folder yourself once you no longer need them.</source>
        <translation>%1 の未完了の置き換えを片付けられません：%2 にあるその記録を読み込めないか、記録に自分のものでないファイルが含まれています。何も移動・削除していません。そのフォルダーのファイルはそのまま残ります。中身を確認し、不要になったらフォルダーをご自身で削除してください。</translation>
    </message>
    <message>
        <source>The unfinished replacement of %1 could not be settled: %2. Nothing was deleted: the files in use stay in %3, and those set aside stay in %4.</source>
        <translation>%1 の未完了の置き換えを片付けられませんでした：%2。何も削除していません。使用中のファイルは %3 に、取り置いたファイルは %4 に残っています。</translation>
    </message>
</context>
<context>
    <name>UpdataDialog</name>
    <message>
        <location filename="../src/shell/updatadialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>TextLabel</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ignor</source>
        <translation>無視</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <location filename="../src/shell/updatadialog.cpp" line="+45"/>
        <source>The latest version: </source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>The update check failed</source>
        <translation>更新の確認に失敗しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>VideoPhItem</name>
    <message>
        <location filename="../src/hotspots/videophitem.cpp" line="+50"/>
        <source>Video Hotspot</source>
        <translation>動画ホットスポット</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text hint:</source>
        <translation>テキストヒント：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>use locale vedio</source>
        <translation>ローカル動画を使う</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>use intrnet vedion</source>
        <translation>インターネット動画を使う</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select Video for Uploading:</source>
        <translation>アップロードする動画を選択：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Youtube Video URL:</source>
        <translation>動画の URL：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Embed Code:</source>
        <translation>埋め込みコード：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is a panoramic video</source>
        <translation>これはパノラマ動画です</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Popup video</source>
        <translation>動画をポップアップ</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Select Video for Uploading</source>
        <translation>アップロードする動画を選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video (*.mp4)</source>
        <translation>動画 (*.mp4)</translation>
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
        <translation>動画をコピーできません：%1</translation>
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
        <translation>動画ファイルのアドレス（.mp4、.webm）はツアー自身のプレーヤーで再生され、動画サイトの動画ページまたは ID はそのサイトのプレーヤーで再生されます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A video file: it plays in the tour&apos;s own video player.</source>
        <translation>動画ファイル：ツアー自身の動画プレーヤーで再生されます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A video of the video site: it plays in the site&apos;s player.</source>
        <translation>動画サイトの動画：そのサイトのプレーヤーで再生されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither a video file (.mp4, .webm) nor a video of the video site: the tour can only open this address as a page.</source>
        <translation>動画ファイル（.mp4、.webm）でも動画サイトの動画でもありません。ツアーではこのアドレスをページとして開くことしかできません。</translation>
    </message>
</context>
<context>
    <name>ViewLimitNote</name>
    <message>
        <location filename="../src/sceneeditor/viewlimitnote.cpp" line="+53"/>
        <source>The initial view lies outside the allowed range: it is turned to the nearest allowed direction.</source>
        <translation>初期視点が許可された範囲の外にあります：最も近い許可された方向へ向けます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every hotspot of this scene lies outside the allowed range: visitors cannot turn to face them.</source>
        <translation>このシーンのすべてのホットスポットが許可された範囲の外にあります：閲覧者はそちらを向くことができません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotspots outside the allowed range: %1 of %2. Visitors cannot turn to face them.</source>
        <translation>許可された範囲外のホットスポット：%2 個中 %1 個。閲覧者はそちらを向くことができません。</translation>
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
        <translation>Web ページを表示</translation>
    </message>
</context>
<context>
    <name>WebMenuContentDlg</name>
    <message>
        <location filename="../src/tour/webmenucontentdlg.cpp" line="+105"/>
        <source>Menu Content</source>
        <translation>メニュー内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter text or select a picture</source>
        <translation>テキストを入力するか画像を選択してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tel</source>
        <translation>電話</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter a URL</source>
        <translation>URL を入力してください</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>画像ファイル (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WebMenuContentWgt</name>
    <message>
        <location filename="../src/tour/webmenucontentwgt.cpp" line="+81"/>
        <source>Add Content</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This entry points at a placeholder address and will not be published.</source>
        <translation>この項目は仮のアドレスを指しているため、公開されません。</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Placeholder address: not published</source>
        <translation>仮のアドレス：公開されません</translation>
    </message>
</context>
<context>
    <name>WorkerJob</name>
    <message>
        <source>the project is open read-only, because another program has it open. Save As keeps your changes in a copy.</source>
        <translation>別のプログラムが開いているため、プロジェクトは読み取り専用で開かれています。「名前を付けて保存」で変更をコピーに残せます。</translation>
    </message>
    <message>
        <location filename="../src/model/workerjob.cpp" line="+344"/>
        <source>the folder already holds files; choose a new or empty folder</source>
        <translation>フォルダーにはすでにファイルがあります。新しいフォルダーか空のフォルダーを選んでください</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>The project file &quot;%1&quot; is damaged: %2. No scene folder was removed; scenes it does not describe correctly may show no picture.</source>
        <translation>プロジェクトファイル「%1」は壊れています：%2。シーンフォルダーは削除していません。正しく記述されていないシーンは画像が表示されないことがあります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The project file &quot;%1&quot; holds %2 names longer than %3 characters. They are shortened to their first %3 characters; saving keeps the shortened names.</source>
        <translation>プロジェクトファイル「%1」には %3 文字を超える名前が %2 個あります。先頭の %3 文字に短縮しました。保存すると短縮された名前が保たれます。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>&quot;%1&quot; is a link that leads to no folder; choose a new or empty folder</source>
        <translation>「%1」はどのフォルダーも指していないリンクです。新しいフォルダーか空のフォルダーを選択してください</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is a link to the folder &quot;%2&quot;, which already holds files; choose a new or empty folder</source>
        <translation>「%1」は既にファイルがあるフォルダー「%2」へのリンクです。新しいフォルダーか空のフォルダーを選択してください</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the copy could not be made whole and was removed again; the project is as it was. Not copied: %1</source>
        <translation>コピーを完全に作れなかったため削除しました。プロジェクトは元のままです。コピーされなかったもの：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the copy could not be made whole; the project is as it was. What was copied could not be removed entirely and is left in %1. Not copied: %2</source>
        <translation>コピーを完全に作れませんでした。プロジェクトは元のままです。コピー済みの分はすべては削除できず、%1 に残っています。コピーされなかったもの：%2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 (a link that leads out of the project)</source>
        <translation>%1（プロジェクトの外を指すリンク）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (a link to a folder that holds it)</source>
        <translation>%1（それ自身を含むフォルダーへのリンク）</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="-91"/>
        <source>the copy&apos;s publish location could not be pointed at the copy; publishing the copy would replace the original&apos;s tour (%1: %2)</source>
        <translation>コピーの公開先をコピー自身に向けられませんでした。このままコピーを公開すると元のプロジェクトのツアーが置き換わります（%1：%2）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the project file %1 could not be written (%2)</source>
        <translation>プロジェクトファイル %1 を書き込めませんでした（%2）</translation>
    </message>
    <message>
        <source>the copy&apos;s tour settings could not be written (%1: %2)</source>
        <translation>コピーのツアー設定を書き込めませんでした（%1：%2）</translation>
    </message>
    <message>
        <source>%1 (another disk or folder is mounted there)</source>
        <translation>%1（そこには別のディスクかフォルダーがマウントされています）</translation>
    </message>
    <message>
        <source>hotspot type error</source>
        <translation>このプログラムが知らない種類のホットスポットを読み込みませんでした。</translation>
    </message>
    <message>
        <source>save as failed</source>
        <translation>プロジェクトを別名で保存できませんでした：開いているプロジェクトがないか、フォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>save as target lies inside the project folder</source>
        <translation>選んだフォルダーはプロジェクトのフォルダーの中にあります。その外のフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>ZLVEditGroupDialog</name>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="+59"/>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The panorama has been successfully added to the group.</source>
        <translation>枚のパノラマがグループに追加されました。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+49"/>
        <source>edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>dissolve group</source>
        <translation>グループを解除</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>over</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>thishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to dissolve this group?</source>
        <translation>このグループを解散しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>confim</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZLVFileUtils</name>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="+25"/>
        <source>something else is already there</source>
        <translation>そこには既に別のものがあります</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>a link that leads nowhere</source>
        <translation>どこも指していないリンク</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>neither a file nor a folder</source>
        <translation>ファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+11"/>
        <source>%1 cannot be replaced</source>
        <translation>%1 を置き換えられません</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>the copy would lie inside it</source>
        <translation>コピーがその中に入ってしまいます</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>no path</source>
        <translation>パスがありません</translation>
    </message>
    <message>
        <source>it changed while it was copied</source>
        <translation>コピー中に変更されました</translation>
    </message>
</context>
<context>
    <name>ZLVJson</name>
    <message>
        <location filename="../src/utils/zlvjson.cpp" line="+537"/>
        <source>arrays and objects nested more than %1 deep</source>
        <translation>配列とオブジェクトの入れ子が %1 段を超えています</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="+8"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="+135"/>
        <location line="+740"/>
        <location line="+190"/>
        <location line="+7"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-936"/>
        <location line="+742"/>
        <location line="+188"/>
        <location line="+7"/>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Scenes Management</source>
        <translation>シーン管理</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hotspots Management</source>
        <translation>ホットスポット管理</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Relationship Map</source>
        <translation>関係マップ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skin Selection</source>
        <translation>スキン選択</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Publish Settings</source>
        <translation>公開設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PushButton</source>
        <translation>ボタン</translation>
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
        <translation>ヒント</translation>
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
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-381"/>
        <location line="+47"/>
        <source>The tour settings &quot;%1&quot; could not be written: %2</source>
        <translation>ツアー設定「%1」を書き込めませんでした：%2</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>The project %1 was not saved: another program changed its file.</source>
        <translation>プロジェクト %1 は保存されませんでした：別のプログラムがそのファイルを変更しました。</translation>
    </message>
    <message>
        <location line="+107"/>
        <location line="+19"/>
        <source>project is updata, do you wana save?</source>
        <translation>プロジェクトが変更されました。保存しますか？</translation>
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
        <translation>確認</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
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
        <translation>現在の内容を保存しました</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-254"/>
        <source>Another program changed the project file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</source>
        <translation>プロジェクトファイル「%1」は、ここで開いたか保存した後に別のプログラムによって変更されました。自動保存では上書きしません。保存してどうするかを選ぶまで、変更内容はここに保持されます。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Another program changed the project file &quot;%1&quot; since it was opened or saved here. Load its version (your changes here are lost) or keep yours?</source>
        <translation>プロジェクトファイル「%1」は、ここで開いたか保存した後に別のプログラムによって変更されました。そちらのバージョンを読み込みますか（ここでの変更は失われます）、それとも自分のバージョンを残しますか？</translation>
    </message>
    <message>
        <location line="-129"/>
        <location line="+134"/>
        <source>Load theirs</source>
        <translation>相手のバージョンを読み込む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep mine</source>
        <translation>自分のバージョンを残す</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save your version as a copy beside &quot;%1&quot;, which stays as the other program left it, or write your version over it?</source>
        <translation>自分のバージョンをコピーとして「%1」と同じ場所に保存しますか（元のファイルは別のプログラムが残したままになります）、それとも自分のバージョンで上書きしますか？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save mine as a copy</source>
        <translation>自分のバージョンをコピーとして保存</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+147"/>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The project %1 could not be saved: %2</source>
        <translation>プロジェクト %1 を保存できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="-562"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The publish path is being configured.</source>
        <translation>公開先を設定しています。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The tour is published in %1. Open %2 there in a web browser to see it.</source>
        <translation>ツアーは %1 に公開されました。そこにある %2 をウェブブラウザーで開いてご覧ください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tour is written to %1, but with the problems reported before.</source>
        <translation>ツアーは %1 に書き出されましたが、先に報告した問題があります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 could not be opened: no program to show folders answered.</source>
        <translation>フォルダー %1 を開けませんでした：フォルダーを表示するプログラムが応答しませんでした。</translation>
    </message>
    <message>
        <source>This project&apos;s settings name %1 as the folder to publish into. It lies outside the project and was not chosen for this project on this computer: the project may have been moved or copied, or come from someone else.
Publish the tour into this folder?</source>
        <translation>このプロジェクトの設定は %1 を公開先フォルダーとしています。このフォルダーはプロジェクトの外にあり、このコンピューターでこのプロジェクトのために選ばれたものではありません。プロジェクトが移動またはコピーされたか、他の人から受け取ったものかもしれません。
このフォルダーにツアーを公開しますか？</translation>
    </message>
    <message>
        <source>Publish there</source>
        <translation>ここに公開</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../src/shell/projectsession.cpp" line="-182"/>
        <source>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. The autosave does not write over it; your changes are kept here until you save and choose what happens to them.</source>
        <translation>ここで開くか保存した後に、別のプログラムがツアー設定ファイル「%1」を変更しました。自動保存では上書きしません。保存して扱いを選ぶまで、変更内容はここに残ります。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Another program changed the tour settings file &quot;%1&quot; since it was opened or saved here. Load its version (your changes to the tour settings here are lost) or write yours over it?</source>
        <translation>ここで開くか保存した後に、別のプログラムがツアー設定ファイル「%1」を変更しました。その版を読み込みますか（ここでのツアー設定の変更は失われます）、それとも自分の版で上書きしますか？</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>another program changed it again</source>
        <translation>別のプログラムが再び変更しました</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>project already open</source>
        <translation>プロジェクトは既に開いています</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>project not exist!</source>
        <translation>プロジェクトが存在しません！</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Exceptions!</source>
        <translation>バージョンが一致しません！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+359"/>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>プロジェクトを「%1」として保存できませんでした：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The copy of the project is saved in %1.</source>
        <translation>プロジェクトのコピーを %1 に保存しました。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>do you wanna save thr project?</source>
        <translation>プロジェクトを保存しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="+201"/>
        <source>tishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>It&apos;s the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+209"/>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+206"/>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+203"/>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <location line="-199"/>
        <location line="+200"/>
        <source>Save Project as...</source>
        <translation>名前を付けてプロジェクトを保存...</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+201"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>About Orlavi Zelvano</source>
        <translation>Orlavi Zelvano について</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for Update...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help Topics...</source>
        <translation>ヘルプトピック...</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+31"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+139"/>
        <source>Recent Projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+137"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+133"/>
        <source>help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Zelvano</source>
        <translation>Zelvano について</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+171"/>
        <source>About </source>
        <translation>について </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The user&apos;s guide is not installed: %1 is missing.</source>
        <translation>ユーザーガイドがインストールされていません：%1 がありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The user&apos;s guide could not be opened in a web browser. Open %1 in your browser to read it.</source>
        <translation>ユーザーガイドを Web ブラウザーで開けませんでした。ブラウザーで %1 を開いてお読みください。</translation>
    </message>
    <message>
        <source>The project name &quot;%1&quot; cannot contain &quot;/&quot; or &quot;\&quot;. Choose another name.</source>
        <translation>プロジェクト名「%1」には「/」や「\」を含められません。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>The tour configuration is being written.</source>
        <translation>ツアーの設定を書き込んでいます。</translation>
    </message>
    <message>
        <location filename="../src/shell/publishrunner.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one, then publish it.</source>
        <translation>開いているプロジェクトがありません。新しいプロジェクトを作成するか開いてから、公開してください。</translation>
    </message>
</context>
<context>
    <name>ZLVMakeXconfig</name>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="+28"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="+52"/>
        <source>Auto rotate</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-1"/>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-3"/>
        <source>Rotate to the left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-5"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-26"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Next scene</source>
        <translation>次のシーン</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-8"/>
        <location line="+9"/>
        <source>Little planet</source>
        <translation>リトルプラネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-31"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Previous scene</source>
        <translation>前のシーン</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-27"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-17"/>
        <source>Rotate to the right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-5"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-12"/>
        <location line="+9"/>
        <source>Gyro</source>
        <translation>ジャイロ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-15"/>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="+5"/>
        <source>VR mode</source>
        <translation>VR モード</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-8"/>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-1"/>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Menu Button</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thumbnail left shift</source>
        <translation>サムネイルを左へスクロール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thumbnail right shift</source>
        <translation>サムネイルを右へスクロール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>close windows</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hide navigate button</source>
        <translation>ナビゲーションボタンを隠す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>load image...</source>
        <translation>画像を読み込み中...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left shift hotspot image</source>
        <translation>前のホットスポット画像</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right shift hotspot image</source>
        <translation>次のホットスポット画像</translation>
    </message>
    <message>
        <location filename="../src/tour/custombuttonsetimporter.cpp" line="+99"/>
        <source>Button pictures are not sufficient</source>
        <translation>ボタン画像が足りません</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+36"/>
        <source>File:%1, error in picture format, failure to load.</source>
        <translation>ファイル：%1、画像形式が正しくないため読み込めません。</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvmakexconfig.cpp" line="-7"/>
        <source>Navigation buttons for computer</source>
        <translation>PC のナビゲーションボタン</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Navigation buttons for smartphone（at most 5)</source>
        <translation>スマホのナビゲーションボタン（最大 5 個）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Navigation buttons for tablet</source>
        <translation>タブレットのナビゲーションボタン</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>Buttons Style</source>
        <translation>ボタンスタイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UI Layout</source>
        <translation>UI レイアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Content</source>
        <translation>メニュー内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Location</source>
        <translation>メニューの位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Middle</source>
        <translation>中央上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu Style</source>
        <translation>メニュースタイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>スマホ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad</source>
        <translation>タブレット</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>tishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>more than five</source>
        <translation>5 個を超えています</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>Select zip file for the custom skin</source>
        <translation>カスタムスキンの zip ファイルを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip (*.zip)</source>
        <translation>Zip ファイル (*.zip)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+15"/>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+11"/>
        <source>The folder &quot;%1&quot; for button sets cannot be created.</source>
        <translation>ボタンセットのフォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The preview &quot;%1&quot; of the button set cannot be written: %2</source>
        <translation>ボタンセットのプレビュー「%1」を書き込めません：%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Detailed</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The supported file format is ZIP format without password.And the zip package should contain fifteen pictures in the format of png, JPG or bmp. The names of the pictures are in turn: auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout.</source>
        <translation>対応する形式はパスワードのない ZIP です。ZIP には png、JPG または bmp 形式の画像を 15 枚入れてください。画像の名前は順に auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I see!</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>File:%1 is %2 MB; a button picture may be at most %3 MB.</source>
        <translation>ファイル：%1 のサイズは %2 MB です。ボタン画像は %3 MB までです。</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>%1 超</translation>
    </message>
    <message>
        <source>The button pictures of the ZIP file come to more than %1 MB together; a button set may hold at most %1 MB.</source>
        <translation>ZIP ファイルのボタン画像は合計で %1 MB を超えています。ボタンセットは %1 MB までです。</translation>
    </message>
    <message>
        <source>File:%1 is %2 x %3 pixels; a button picture may be at most %4 x %4 pixels.</source>
        <translation>ファイル：%1 は %2 x %3 ピクセルです。ボタン画像は %4 x %4 ピクセルまでです。</translation>
    </message>
    <message>
        <source>File:%1 cannot be written into the button set: %2</source>
        <translation>ファイル：%1 をボタンセットに書き込めません：%2</translation>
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
        <translation>シーン情報の編集</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspots</source>
        <translation>ホットスポット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>trun scene</source>
        <translation>シーン切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image photo</source>
        <translation>画像アルバム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>model</source>
        <translation>オブジェクトモデル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>door</source>
        <translation>スライドドア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Street View Hotspot</source>
        <translation>ストリートビューホットスポット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL Hotspot</source>
        <translation>URLホットスポット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Hotspot</source>
        <translation>PDFホットスポット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Map Hotspot</source>
        <translation>画像マップホットスポット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Initial angle</source>
        <translation>初期視点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baidu maps</source>
        <translation>Baidu マップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor Plan</source>
        <translation>フロアプラン</translation>
    </message>
    <message>
        <location line="+591"/>
        <source>Pause the preview</source>
        <translation>プレビューを一時停止</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>waring</source>
        <translation>警告</translation>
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
        <translation>操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ascending Order</source>
        <translation>昇順</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descending Order</source>
        <translation>降順</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 scenes are added successfully, click the images to edit the Initial View and Locations ect.</source>
        <translation>%1 個のシーンを追加しました。画像をクリックすると、初期ビューや位置などを編集できます。</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The project has been opened.</source>
        <translation>このプロジェクトはすでに開いています。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+0"/>
        <source>No project is open. Create a new project or open one to add scenes.</source>
        <translation>開いているプロジェクトがありません。シーンを追加するには、新しいプロジェクトを作成するか開いてください。</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="+0"/>
        <source>The project has %n scene(s). Click a picture to edit its initial view, locations and more.</source>
        <translation>
            <numerusform>プロジェクトには %n 個のシーンがあります。画像をクリックすると、初期ビューや位置などを編集できます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZLVSetIssueWidget</name>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="+14"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>The Label of the User-defined Context Menu:</source>
        <translation>カスタム右クリックメニューのラベル：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>URL for the User-defined Context Menu:</source>
        <translation>カスタム右クリックメニューのURL：</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File Name:</source>
        <translation>ファイル名：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Publish Location:</source>
        <translation>公開先：</translation>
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
        <translation>ツアー全体のBGM：</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Loop playbace the BGM</source>
        <translation>BGMをループ再生</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Allow scenes rotate automaticlly in</source>
        <translation>シーンを</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>second later auto rotate</source>
        <translation>秒後に自動回転</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Automatic rotation back to horizontal position.</source>
        <translation>自動回転で水平位置に戻す。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go back to the default FOV value set.</source>
        <translation>既定の視野角に戻す。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>seconds auto change next scene</source>
        <translation>秒後に次のシーンへ自動切替</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Publish results to synchronize to VR cloud</source>
        <translation>公開結果をVRクラウドに同期</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Output Folder after Published</source>
        <translation>公開後に出力フォルダを開く</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>current account:</source>
        <translation>現在のアカウント：</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Initial Display Mode</source>
        <translation>初期表示モード</translation>
    </message>
    <message>
        <location line="+67"/>
        <source> Preview</source>
        <translation> プレビュー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <location line="-566"/>
        <source>Your Logo:</source>
        <translation>ロゴ：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Logo Location:</source>
        <translation>ロゴの位置：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Middle</source>
        <translation>中央</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>URL for Logo:</source>
        <translation>ロゴのURL：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Orlavi Team</source>
        <translation>Orlavi チーム</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="+105"/>
        <source>Orlavi</source>
        <translation>Orlavi</translation>
    </message>
    <message>
        <location line="+275"/>
        <source>Default Mode</source>
        <translation>既定モード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Mode</source>
        <translation>ガイドモード</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Roaming headlines cannot be empty!</source>
        <translation>ツアーのタイトルを入力してください！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file name cannot be empty!</source>
        <translation>ファイル名を入力してください！</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>issue Address error!</source>
        <translation>公開先が正しくありません！</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Failed to create directory!</source>
        <translation>フォルダを作成できませんでした！</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>select a song</source>
        <translation>曲を選択</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>画像ファイル (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="+66"/>
        <source>About Zelvano</source>
        <translation>Zelvano について</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal Vision</source>
        <translation>通常表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Little Planet</source>
        <translation>リトルプラネット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="+22"/>
        <source>This is a placeholder address: the right-click menu will leave this entry out.</source>
        <translation>これは仮のアドレスです。右クリックメニューにはこの項目は表示されません。</translation>
    </message>
</context>
<context>
    <name>ZLVStartDialog</name>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="+26"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="+66"/>
        <location line="+450"/>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Preview</source>
        <translation>参照</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="-241"/>
        <location line="+109"/>
        <location line="+24"/>
        <location line="+6"/>
        <location line="+31"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Project...</source>
        <translation>プロジェクトを開く...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Recent Projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="-223"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>プロジェクト名は空にできません。再入力してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>プロジェクト名に特殊文字が含まれています。再入力してください</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>project path cannot be empty</source>
        <translation>プロジェクトのパスは空にできません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>プロジェクトのパスに特殊文字が含まれています。再入力してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>project path is not exist</source>
        <translation>プロジェクトのパスが存在しません</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+79"/>
        <location line="+15"/>
        <location line="+43"/>
        <location line="+32"/>
        <location line="+10"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>project path is already exist!</source>
        <translation>プロジェクトのパスは既に存在します！</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+78"/>
        <location line="+15"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="-171"/>
        <source>No recent projects yet. Create a new project, or open a project file, and it will be listed here.</source>
        <translation>最近のプロジェクトはまだありません。プロジェクトを新規作成するか開くと、ここに表示されます。</translation>
    </message>
    <message>
        <location line="+161"/>
        <location line="+109"/>
        <location line="+24"/>
        <location line="+6"/>
        <location line="+31"/>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+139"/>
        <location line="+31"/>
        <source>Version Exceptions!</source>
        <translation>バージョンが一致しません！</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>No write permission for project path!</source>
        <translation>プロジェクトのパスに書き込み権限がありません！</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>project is updata, do you wana save?</source>
        <translation>プロジェクトが変更されました。保存しますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+36"/>
        <location line="+9"/>
        <source>confrim</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The project %1 was not saved: another program changed its file. It stays open; save it from the main window to choose which version to keep.</source>
        <translation>プロジェクト %1 は保存されませんでした：別のプログラムがそのファイルを変更しました。プロジェクトは開いたままです。メインウィンドウから保存して、どちらのバージョンを残すか選んでください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The project %1 was not saved (%2). It stays open.</source>
        <translation>プロジェクト %1 は保存されませんでした（%2）。開いたままです。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>project already open</source>
        <translation>プロジェクトは既に開いています</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+8"/>
        <source>tishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>the project is not exist!</source>
        <translation>プロジェクトが存在しません！</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>confime</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the project already open!</source>
        <translation>プロジェクトは既に開いています！</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location line="-354"/>
        <source>new project%1</source>
        <translation>新規プロジェクト%1</translation>
    </message>
    <message>
        <source>The project name cannot contain &quot;/&quot; or &quot;\&quot;, please re-enter</source>
        <translation>プロジェクト名には「/」や「\」を含められません。入力し直してください</translation>
    </message>
</context>
<context>
    <name>ZelvanoDialog</name>
    <message>
        <location filename="../src/shell/zelvanodialog.ui" line="+9"/>
        <source>Dialog</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <location filename="../src/shell/zelvanodialog.cpp" line="+27"/>
        <source>&lt;font color=#9accff&gt;Version:%1&lt;/font&gt;</source>
        <translation>&lt;font color=#9accff&gt;バージョン：%1&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/shell/main.cpp" line="+86"/>
        <source>You have already run this application on your computer.</source>
        <translation>このアプリケーションは既にこのコンピューターで実行されています。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version: %1</source>
        <translation>バージョン：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing program information...</source>
        <translation>プログラム情報を初期化しています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading the language file...</source>
        <translation>言語ファイルを読み込んでいます...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setting program style...</source>
        <translation>プログラムのスタイルを設定しています...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detecting file association...</source>
        <translation>ファイルの関連付けを確認しています...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing command line parameters...</source>
        <translation>コマンドライン引数を処理しています...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Starting the main thread...</source>
        <translation>メインスレッドを起動しています...</translation>
    </message>
</context>
<context>
    <name>LocalVideoCopy</name>
    <message>
        <location filename="../src/model/localvideocopy.cpp" line="+1"/>
        <source>the copy of the video %1</source>
        <translation>動画 %1 のコピー</translation>
    </message>
</context>
<context>
    <name>RunningJobsQuestion</name>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Work is still running for this project: %1. Wait until it has ended, or stop it? A stopped import keeps the scenes it has finished; a stopped copy or publish leaves nothing behind.</source>
        <translation>このプロジェクトではまだ作業が進行中です：%1。終わるまで待ちますか、それとも停止しますか？停止した取り込みは完了したシーンを残し、停止したコピーや公開は何も残しません。</translation>
    </message>
    <message>
        <location filename="../src/shell/runningjobsquestion.cpp" line="+1"/>
        <source>Wait</source>
        <translation>待つ</translation>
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
        <translation>ツアーの公開</translation>
    </message>
</context>
<context>
    <name>BigFileCopier</name>
    <message>
        <source>the copy of %1 was stopped</source>
        <translation>%1 のコピーは中止されました</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
</context>
<context>
    <name>HotspotFileFormat</name>
    <message>
        <source>hotspot type error</source>
        <translation>このプログラムが知らない種類のホットスポットを読み込みませんでした。</translation>
    </message>
</context>
<context>
    <name>JpegBandDecoder</name>
    <message>
        <source>cannot open file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>out of memory for %1 x %2 pixels</source>
        <translation>%1 x %2 ピクセル分のメモリが足りません</translation>
    </message>
</context>
<context>
    <name>ParsedProjectFile</name>
    <message>
        <source>not JSON</source>
        <translation>このファイルはプロジェクトファイルの形式ではありません</translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>no project in it</source>
        <translation>プロジェクトが含まれていません</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>no file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>changed by another program</source>
        <translation>別のプログラムがファイルを変更しました</translation>
    </message>
</context>
<context>
    <name>TourArchiver</name>
    <message>
        <source>cannot create %1</source>
        <translation>%1 を作成できませんでした</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>%1 を圧縮できませんでした</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>TourConfigBuild</name>
    <message>
        <source>The project changed while its tour configuration was written; publish again.</source>
        <translation>ツアーの設定を書き込む間にプロジェクトが変わりました。もう一度公開してください。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update service&apos;s reply is empty.</source>
        <translation>更新サービスの返答が空です。</translation>
    </message>
</context>
<context>
    <name>UpdateReply</name>
    <message>
        <source>no &quot;SUCCESS=&quot; in the reply</source>
        <translation>更新サービスの返答ではありません</translation>
    </message>
    <message>
        <source>no status digit after &quot;SUCCESS=&quot;</source>
        <translation>返答に状態がありません</translation>
    </message>
    <message>
        <source>a new version without &quot;RVer=&quot;</source>
        <translation>返答は新しいバージョンを知らせていますが、その番号がありません</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccountLoginWidget</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="9"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="21"/>
        <location filename="../src/tour/accountloginwidget.cpp" line="89"/>
        <source>Log in to upload</source>
        <translation>アップロードのためのログイン</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="29"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.ui" line="40"/>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="24"/>
        <source>The upload service cannot be reached. Check the connection to the internet, then close this window and try again.</source>
        <translation>アップロードサービスに接続できません。インターネット接続を確認してから、このウィンドウを閉じてもう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../src/tour/accountloginwidget.cpp" line="56"/>
        <source>The login page&apos;s address is not a secure one, so it is not opened.</source>
        <translation>ログインページのアドレスが安全ではないため、開きません。</translation>
    </message>
</context>
<context>
    <name>CefWebView</name>
    <message>
        <location filename="../src/browser/cefwebview.cpp" line="138"/>
        <source>Developer tools</source>
        <translation>開発者ツール</translation>
    </message>
</context>
<context>
    <name>CircleSlider</name>
    <message>
        <location filename="../src/utils/circleslider.cpp" line="339"/>
        <location filename="../src/utils/circleslider.cpp" line="355"/>
        <source>重置</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>CommonalityMessageDlg</name>
    <message>
        <location filename="../src/utils/commonalitymessagedlg.ui" line="9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location filename="../src/utils/commonalitymessagedlg.ui" line="53"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>GroupBkgWgt</name>
    <message>
        <location filename="../src/scenelist/groupbkgwgt.cpp" line="34"/>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
</context>
<context>
    <name>HTTPManger</name>
    <message>
        <location filename="../src/utils/httpmanger.cpp" line="60"/>
        <location filename="../src/utils/httpmanger.cpp" line="89"/>
        <source>service address not allowed</source>
        <translation>許可されていないサービスアドレスです</translation>
    </message>
</context>
<context>
    <name>IssueSuccessDlg</name>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="29"/>
        <source>Issue</source>
        <translation>公開</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="65"/>
        <source>Congratulations, the release was successful.</source>
        <translation>おめでとうございます。公開に成功しました。</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="81"/>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <location filename="../src/tour/issuesuccessdlg.ui" line="86"/>
        <source>View Now</source>
        <translation>今すぐ見る</translation>
    </message>
</context>
<context>
    <name>ListItemAdd</name>
    <message>
        <location filename="../src/scenelist/listitemadd.cpp" line="76"/>
        <source>Add Scene(s)</source>
        <translation>シーンを追加</translation>
    </message>
</context>
<context>
    <name>ListItemScene</name>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="415"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location filename="../src/scenelist/listitemscene.cpp" line="416"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>画像ファイル (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <location filename="../src/utils/loadingdialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
</context>
<context>
    <name>MainDlgConfig</name>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="273"/>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="278"/>
        <source>About Us</source>
        <translation>私たちについて</translation>
    </message>
    <message>
        <location filename="../src/tour/maindlgconfig.cpp" line="279"/>
        <source>About ZLV</source>
        <translation>ZLV について</translation>
    </message>
</context>
<context>
    <name>PanoramaImporter</name>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="65"/>
        <source>%1 is not imported: it is not a picture the program can read.</source>
        <translation>%1 は読み込まれませんでした：このプログラムで読める画像ではありません。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="68"/>
        <location filename="../src/model/panoramaimporter.cpp" line="71"/>
        <source>%1 is not imported: %2.</source>
        <translation>%1 は読み込まれませんでした：%2。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="77"/>
        <source>%1 is not imported: no project is open.</source>
        <translation>%1 は読み込まれませんでした：プロジェクトが開かれていません。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="90"/>
        <source>%1 is not imported: the file cannot be opened.</source>
        <translation>%1 は読み込まれませんでした：ファイルを開けません。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="98"/>
        <source>%1 is not imported: the folder %2 cannot be made.</source>
        <translation>%1 は読み込まれませんでした：フォルダー %2 を作成できません。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="103"/>
        <source>%1 is not imported: it cannot be copied into %2.</source>
        <translation>%1 は読み込まれませんでした：%2 にコピーできません。</translation>
    </message>
    <message>
        <location filename="../src/model/panoramaimporter.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will look stretched.</source>
        <translation>%1 は %2 x %3 ピクセルで、幅が高さの 2 倍ではありません。読み込みましたが、パノラマは引き伸ばされて見えます。</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="22"/>
        <source>it is not a picture the program can read</source>
        <translation>このプログラムで読める画像ではありません</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="25"/>
        <source>its size cannot be read</source>
        <translation>サイズを読み取れません</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="27"/>
        <source>it is %1 x %2 pixels; the largest picture the program takes is %3 x %4</source>
        <translation>%1 x %2 ピクセルです。このプログラムが扱える最大の画像は %3 x %4 です</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="45"/>
        <source>the file is damaged or incomplete (%1)</source>
        <translation>ファイルが壊れているか不完全です（%1）</translation>
    </message>
    <message>
        <location filename="../src/utils/picturecheck.cpp" line="76"/>
        <source>it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels</source>
        <translation>%1 x %2 ピクセルです。JPEG 以外の画像は %3 x %4 ピクセルまでです</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="9"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="70"/>
        <location filename="../src/utils/progressdialog.cpp" line="18"/>
        <source>Publishing...</source>
        <translation>公開中...</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.ui" line="87"/>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.cpp" line="49"/>
        <source>VR uploading...</source>
        <translation>VR をアップロード中...</translation>
    </message>
    <message>
        <location filename="../src/utils/progressdialog.cpp" line="68"/>
        <source>is out of.....</source>
        <translation>を出力中.....</translation>
    </message>
</context>
<context>
    <name>ProjectManger</name>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="220"/>
        <source>&quot;%1&quot; cannot be opened: it is not a project file, or it is damaged (%2).</source>
        <translation>「%1」を開けません：プロジェクトファイルではないか、壊れています（%2）。</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="622"/>
        <location filename="../src/model/projectmanger.cpp" line="632"/>
        <source>tishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="622"/>
        <location filename="../src/model/projectmanger.cpp" line="633"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/model/projectmanger.cpp" line="632"/>
        <source> scene already exist</source>
        <translation> シーンは既に存在します</translation>
    </message>
</context>
<context>
    <name>PublishPathRules</name>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="56"/>
        <source>The output name &quot;%1&quot; must be a plain folder name.</source>
        <translation>出力名「%1」にはパスを含まないフォルダー名を指定してください。</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="58"/>
        <source>The publish folder is not set.</source>
        <translation>公開先フォルダーが設定されていません。</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="62"/>
        <source>The output folder &quot;%1&quot; holds the project; choose another folder.</source>
        <translation>出力フォルダー「%1」にはプロジェクトが含まれています。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../src/tour/publishpathrules.cpp" line="64"/>
        <source>The output folder &quot;%1&quot; holds the application; choose another folder.</source>
        <translation>出力フォルダー「%1」にはアプリケーションが含まれています。別のフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="14"/>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="14"/>
        <source>The hyperlink is empty.</source>
        <translation>ハイパーリンクが空です。</translation>
    </message>
    <message>
        <location filename="../src/browser/cefbrowserhandler.cpp" line="15"/>
        <source>confrim</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/model/mapdata.cpp" line="17"/>
        <source>baiduMap</source>
        <translation>Baidu マップ</translation>
    </message>
    <message>
        <location filename="../src/model/mapdata.cpp" line="23"/>
        <source>googleMap</source>
        <translation>Google マップ</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="306"/>
        <source>Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</source>
        <translation>画像ファイル (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="334"/>
        <location filename="../src/utils/zlvfileutils.cpp" line="340"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location filename="../src/utils/zlvfileutils.cpp" line="346"/>
        <source>open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>SceneListWidget</name>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="79"/>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="659"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="936"/>
        <source>Dissolve Group</source>
        <translation>グループを解除</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="937"/>
        <source>Top</source>
        <translation>先頭に移動</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="938"/>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="939"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="940"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="941"/>
        <source>Add New Group</source>
        <translation>新しいグループを追加</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="942"/>
        <source>Establish Sisterhood</source>
        <translation>姉妹シーンを作成</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="943"/>
        <source>Dissolve Sisterhood</source>
        <translation>姉妹シーンを解除</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="976"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1006"/>
        <source>Deleting the scene will also delete the relevant hotspots, 
radars and guide points. Are you sure you want to delete it?</source>
        <translation>シーンを削除すると、関連するホットスポット、
レーダー、ガイドポイントも削除されます。削除してもよろしいですか？</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1008"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1008"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1073"/>
        <source>Executing this command will clear all hotspots.
Do you want to continue?</source>
        <translation>このコマンドを実行すると、すべてのホットスポットが削除されます。
続行しますか？</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1074"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../src/scenelist/scenelistwidget.cpp" line="1074"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>SceneManage</name>
    <message>
        <location filename="../src/model/scenemanage.cpp" line="191"/>
        <source>Sister Scene Switching</source>
        <translation>姉妹シーン切り替え</translation>
    </message>
</context>
<context>
    <name>ThreadObject</name>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="119"/>
        <source>%1 leads outside the project folder through a link; nothing is published. Put the files themselves into the project.</source>
        <translation>%1 はリンクでプロジェクトフォルダーの外を指しています。何も公開されません。ファイルそのものをプロジェクトに入れてください。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="159"/>
        <source>Release success!!!</source>
        <translation>公開に成功しました！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="176"/>
        <source>The panorama section is being sliced.</source>
        <translation>パノラマを分割しています。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="198"/>
        <source>Scene %1 has neither a panorama nor tiles; the tour is not published.</source>
        <translation>シーン %1 にはパノラマもタイルもないため、ツアーは公開されませんでした。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="240"/>
        <source>The panorama %1 of scene %2 is damaged and is not sliced: %3</source>
        <translation>シーン %2 のパノラマ %1 は壊れているため、分割されません：%3</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="246"/>
        <source>%1 is wider than %2 pixels and is not sliced.</source>
        <translation>%1 は幅が %2 ピクセルを超えているため、分割されません。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="249"/>
        <source>The panorama %1 of scene %2 is not sliced: %3.</source>
        <translation>シーン %2 のパノラマ %1 は分割されません：%3。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="256"/>
        <source>The tiles of scene %1 could not be written into %2; the tour is not published.</source>
        <translation>シーン %1 のタイルを %2 に書き込めませんでした。ツアーは公開されません。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="282"/>
        <source>%1 document create failed!</source>
        <translation>フォルダー %1 を作成できませんでした！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="290"/>
        <source>Clearing the publishing directory...</source>
        <translation>公開フォルダーを空にしています...</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="303"/>
        <source>%1 delete failed!</source>
        <translation>%1 を削除できませんでした！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="312"/>
        <source>The published files are being output.</source>
        <translation>公開ファイルを出力しています。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="344"/>
        <source>%1 lies outside the output folder and is not copied.</source>
        <translation>%1 は出力フォルダーの外にあるため、コピーされません。</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="347"/>
        <source>%1 could not be copied into the tour.</source>
        <translation>%1 をツアーにコピーできませんでした。</translation>
    </message>
    <message>
        <source> copy failed</source>
        <translation type="vanished"> のコピーに失敗しました</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="359"/>
        <source>%1 compressed faild!</source>
        <translation>%1 の圧縮に失敗しました！</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="370"/>
        <source>please login VR</source>
        <translation>VR にログインしてください</translation>
    </message>
    <message>
        <location filename="../src/tour/threadobject.cpp" line="375"/>
        <source>filePath is not exist!</source>
        <translation>ファイルパスが存在しません！</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="50"/>
        <source>The upload service sent an unreadable reply.</source>
        <translation>アップロードサービスから読み取れない応答が返されました。</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="57"/>
        <source>The upload service sent no result code.</source>
        <translation>アップロードサービスから結果コードが返されませんでした。</translation>
    </message>
    <message>
        <location filename="../src/tour/uploadreply.cpp" line="64"/>
        <source>The upload service sent no tour address.</source>
        <translation>アップロードサービスからツアーのアドレスが返されませんでした。</translation>
    </message>
    <message>
        <source>Config/config.txt is missing from the tour.</source>
        <translation type="vanished">ツアーに Config/config.txt がありません。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="52"/>
        <source>Config/config.txt could not be read.</source>
        <translation>Config/config.txt を読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="55"/>
        <source>Config/config.js could not be written.</source>
        <translation>Config/config.js を書き込めませんでした。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="66"/>
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../src/tour/localtourscripts.cpp" line="72"/>
        <source>%1 could not be written.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TourConfigWriter</name>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="138"/>
        <source>No project is open.</source>
        <translation>プロジェクトが開かれていません。</translation>
    </message>
    <message>
        <location filename="../src/tour/tourconfigwriter.cpp" line="150"/>
        <source>The tour configuration &quot;%1&quot; could not be written: %2</source>
        <translation>ツアー設定ファイル「%1」を書き込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>WorkerJob</name>
    <message>
        <location filename="../src/model/workerjob.cpp" line="209"/>
        <source>These could not be copied: %1</source>
        <translation>次のものをコピーできませんでした：%1</translation>
    </message>
    <message>
        <location filename="../src/model/workerjob.cpp" line="215"/>
        <source>the project file %1 could not be written (%2)</source>
        <translation>プロジェクトファイル %1 を書き込めませんでした（%2）</translation>
    </message>
</context>
<context>
    <name>ZLVEditGroupDialog</name>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="52"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="72"/>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="96"/>
        <source>The panorama has been successfully added to the group.</source>
        <translation>枚のパノラマがグループに追加されました。</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="107"/>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="154"/>
        <source>edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="110"/>
        <source>dissolve group</source>
        <translation>グループを解除</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlveditgroupdialog.cpp" line="154"/>
        <source>over</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ZLVMainWidget</name>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="8"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="53"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="138"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1014"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1200"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1207"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.ui" line="59"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="139"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1017"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1201"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1208"/>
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
        <location filename="../src/shell/zlvmainwidget.cpp" line="461"/>
        <source>The preview is not built yet.</source>
        <translation>プレビュー機能はまだ作成されていません。</translation>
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
        <translation>ヒント</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="650"/>
        <source>open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="655"/>
        <source>save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <source>project is updata, do you wana save?</source>
        <translation>プロジェクトが変更されました。保存しますか？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="811"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="815"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="821"/>
        <source>confrim</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="758"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="774"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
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
        <translation>プロジェクト %1 を保存できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="491"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="531"/>
        <source>The publish path is being configured.</source>
        <translation>公開先を設定しています。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="596"/>
        <source>The tour is published in %1. Open %2 there in a web browser to see it.</source>
        <translation>ツアーは %1 に公開されました。そこにある %2 をウェブブラウザーで開いてご覧ください。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="598"/>
        <source>The tour is written to %1, but with the problems reported before.</source>
        <translation>ツアーは %1 に書き出されましたが、先に報告した問題があります。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="604"/>
        <source>The folder &quot;%1&quot; exists, continue or not?</source>
        <translation>フォルダー「%1」は既に存在します。続行しますか？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="604"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="605"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="683"/>
        <source>The tour settings &quot;%1&quot; could not be written.</source>
        <translation>ツアー設定「%1」を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation type="vanished">プロジェクトを保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="811"/>
        <source>project already open</source>
        <translation>プロジェクトは既に開いています</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="815"/>
        <source>project not exist!</source>
        <translation>プロジェクトが存在しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Version Exceptions!</source>
        <translation>バージョンが一致しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="825"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="893"/>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>プロジェクトを「%1」として保存できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="896"/>
        <source>The copy of the project is saved in %1.</source>
        <translation>プロジェクトのコピーを %1 に保存しました。</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>do you wanna save thr project?</source>
        <translation>プロジェクトを保存しますか？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="948"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="998"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1203"/>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1002"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1204"/>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1006"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1205"/>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1010"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1206"/>
        <source>Save Project as...</source>
        <translation>名前を付けてプロジェクトを保存...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1020"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1217"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="vanished">中国語</translation>
    </message>
    <message>
        <source>English</source>
        <translation type="vanished">英語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="vanished">日本語</translation>
    </message>
    <message>
        <source>German</source>
        <translation type="vanished">ドイツ語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="vanished">スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation type="vanished">フランス語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1044"/>
        <source>About Orlavi Zelvano</source>
        <translation>Orlavi Zelvano について</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1050"/>
        <source>Check for Update...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1053"/>
        <source>Help Topics...</source>
        <translation>ヘルプトピック...</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1065"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1094"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1074"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1209"/>
        <source>Recent Projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1078"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1211"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1083"/>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1212"/>
        <source>help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1213"/>
        <source>About Zelvano</source>
        <translation>Zelvano について</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1214"/>
        <source>About </source>
        <translation>について </translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1215"/>
        <source>Check for Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvmainwidget.cpp" line="1216"/>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
</context>
<context>
    <name>ZLVMakeXconfig</name>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="26"/>
        <source>Auto rotate</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="27"/>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="28"/>
        <source>Rotate to the left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="29"/>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="30"/>
        <source>Next scene</source>
        <translation>次のシーン</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="31"/>
        <source>Little planet</source>
        <translation>リトルプラネット</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="32"/>
        <source>Previous scene</source>
        <translation>前のシーン</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="33"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="34"/>
        <source>Rotate to the right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="35"/>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="36"/>
        <source>Gyro</source>
        <translation>ジャイロ</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="37"/>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="38"/>
        <source>VR mode</source>
        <translation>VR モード</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="39"/>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="40"/>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="199"/>
        <source>Menu Button</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="200"/>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="202"/>
        <source>thumbnail left shift</source>
        <translation>サムネイルを左へスクロール</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="204"/>
        <source>thumbnail right shift</source>
        <translation>サムネイルを右へスクロール</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="206"/>
        <source>close windows</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="207"/>
        <source>hide navigate button</source>
        <translation>ナビゲーションボタンを隠す</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="208"/>
        <source>load image...</source>
        <translation>画像を読み込み中...</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="210"/>
        <source>left shift hotspot image</source>
        <translation>前のホットスポット画像</translation>
    </message>
    <message>
        <location filename="../src/tour/tourskinfragments.cpp" line="212"/>
        <source>right shift hotspot image</source>
        <translation>次のホットスポット画像</translation>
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
        <translation>並べ替え</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="142"/>
        <source>Ascending Order</source>
        <translation>昇順</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="143"/>
        <source>Descending Order</source>
        <translation>降順</translation>
    </message>
    <message>
        <location filename="../src/scenelist/zlvscenemanage.cpp" line="180"/>
        <source>%1 scenes are added successfully, click the images to edit the Initial View and Locations ect.</source>
        <translation>%1 個のシーンを追加しました。画像をクリックすると、初期ビューや位置などを編集できます。</translation>
    </message>
</context>
<context>
    <name>ZLVSetIssueWidget</name>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="14"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="138"/>
        <source>The Label of the User-defined Context Menu:</source>
        <translation>カスタム右クリックメニューのラベル：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="152"/>
        <source>URL for the User-defined Context Menu:</source>
        <translation>カスタム右クリックメニューのURL：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="162"/>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="172"/>
        <source>File Name:</source>
        <translation>ファイル名：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="182"/>
        <source>Publish Location:</source>
        <translation>公開先：</translation>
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
        <translation>ツアー全体のBGM：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="250"/>
        <source>Loop playbace the BGM</source>
        <translation>BGMをループ再生</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="281"/>
        <source>Allow scenes rotate automaticlly in</source>
        <translation>シーンを</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="298"/>
        <source>second later auto rotate</source>
        <translation>秒後に自動回転</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="336"/>
        <source>Automatic rotation back to horizontal position.</source>
        <translation>自動回転で水平位置に戻す。</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="343"/>
        <source>Go back to the default FOV value set.</source>
        <translation>既定の視野角に戻す。</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="381"/>
        <source>seconds auto change next scene</source>
        <translation>秒後に次のシーンへ自動切替</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="421"/>
        <source>Publish results to synchronize to VR cloud</source>
        <translation>公開結果をVRクラウドに同期</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="428"/>
        <source>Open Output Folder after Published</source>
        <translation>公開後に出力フォルダを開く</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="453"/>
        <source>current account:</source>
        <translation>現在のアカウント：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="486"/>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="509"/>
        <source>Initial Display Mode</source>
        <translation>初期表示モード</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="576"/>
        <source> Preview</source>
        <translation> プレビュー</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="583"/>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="38"/>
        <source>Your Logo:</source>
        <translation>ロゴ：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="71"/>
        <source>Logo Location:</source>
        <translation>ロゴの位置：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="92"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="99"/>
        <source>Middle</source>
        <translation>中央</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="106"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="128"/>
        <source>URL for Logo:</source>
        <translation>ロゴのURL：</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.ui" line="145"/>
        <source>Orlavi Team</source>
        <translation>Orlavi チーム</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="94"/>
        <source>Orlavi</source>
        <translation>Orlavi</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="367"/>
        <source>Default Mode</source>
        <translation>既定モード</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="367"/>
        <source>Guide Mode</source>
        <translation>ガイドモード</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="183"/>
        <source>Roaming headlines cannot be empty!</source>
        <translation>ツアーのタイトルを入力してください！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="185"/>
        <source>file name cannot be empty!</source>
        <translation>ファイル名を入力してください！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="187"/>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="205"/>
        <source>issue Address error!</source>
        <translation>公開先が正しくありません！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="192"/>
        <source>Failed to create directory!</source>
        <translation>フォルダを作成できませんでした！</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="381"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="381"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="387"/>
        <source>select a song</source>
        <translation>曲を選択</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="397"/>
        <source>open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location filename="../src/tour/zlvsetissuewidget.cpp" line="398"/>
        <source>Image File (*.jpg *.png *.bmp *.jpeg)</source>
        <translation>画像ファイル (*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="66"/>
        <source>About Zelvano</source>
        <translation>Zelvano について</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="67"/>
        <source>Normal Vision</source>
        <translation>通常表示</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="68"/>
        <source>Little Planet</source>
        <translation>リトルプラネット</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="70"/>
        <source>Exit full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <location filename="../src/tour/tourpublishfragments.cpp" line="71"/>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
</context>
<context>
    <name>ZLVStartDialog</name>
    <message>
        <location filename="../src/shell/zlvstartdialog.ui" line="26"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="61"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="441"/>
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
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="320"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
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
        <location filename="../src/shell/zlvstartdialog.cpp" line="181"/>
        <source>The project name cannot be empty, please re-enter</source>
        <translation>プロジェクト名は空にできません。再入力してください</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="184"/>
        <source>The project name contains special characters, please re-enter</source>
        <translation>プロジェクト名に特殊文字が含まれています。再入力してください</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="195"/>
        <source>project path cannot be empty</source>
        <translation>プロジェクトのパスは空にできません</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="198"/>
        <source>The project path contains special characters, please re-enter</source>
        <translation>プロジェクトのパスに特殊文字が含まれています。再入力してください</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="201"/>
        <source>project path is not exist</source>
        <translation>プロジェクトのパスが存在しません</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="150"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <source>project path is already exist!</source>
        <translation>プロジェクトのパスは既に存在します！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="151"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="229"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="320"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="234"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="349"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="377"/>
        <source>Version Exceptions!</source>
        <translation>バージョンが一致しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="244"/>
        <source>No write permission for project path!</source>
        <translation>プロジェクトのパスに書き込み権限がありません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>project is updata, do you wana save?</source>
        <translation>プロジェクトが変更されました。保存しますか？</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="286"/>
        <source>confrim</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="287"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="343"/>
        <source>project already open</source>
        <translation>プロジェクトは既に開いています</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>tishi</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <source>the project is not exist!</source>
        <translation>プロジェクトが存在しません！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="363"/>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>confime</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="370"/>
        <source>the project already open!</source>
        <translation>プロジェクトは既に開いています！</translation>
    </message>
    <message>
        <location filename="../src/shell/zlvstartdialog.cpp" line="404"/>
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
        <location filename="../src/shell/main.cpp" line="81"/>
        <source>You have already run this application on your computer.</source>
        <translation>このアプリケーションは既にこのコンピューターで実行されています。</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="99"/>
        <source>Version: %1</source>
        <translation>バージョン：%1</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="100"/>
        <source>Initializing program information...</source>
        <translation>プログラム情報を初期化しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="101"/>
        <source>Loading the language file...</source>
        <translation>言語ファイルを読み込んでいます...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="102"/>
        <source>Setting program style...</source>
        <translation>プログラムのスタイルを設定しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="105"/>
        <source>Detecting file association...</source>
        <translation>ファイルの関連付けを確認しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="108"/>
        <source>Processing command line parameters...</source>
        <translation>コマンドライン引数を処理しています...</translation>
    </message>
    <message>
        <location filename="../src/shell/main.cpp" line="115"/>
        <source>Starting the main thread...</source>
        <translation>メインスレッドを起動しています...</translation>
    </message>
</context>
</TS>

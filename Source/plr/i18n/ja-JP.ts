<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>起動後に操作が再開されます</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>ヒント: ボタンのツールチップに表示されるショートカットキーを押すと、マウスを使わずに操作できます。</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>ヒント: ゲーム操作を使うと、キーボードとマウスでプレイできます。</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>ヒント: エコモードはフレームレートを下げて、プレイ中の電力を節約します。</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>ヒント: APK ファイルをウィンドウにドラッグするとインストールできます。</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>ヒント: 写真や動画をウィンドウにドロップすると Android と共有できます。</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>ヒント: マルチインスタンスマネージャーで複数のインスタンスを同時に実行できます。</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>読み込み中...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Tallowmers を起動しています。お待ちください。</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers が変更を加えています</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>起動には変更が必要です</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>最近 Windows のファイルが更新されたため、Tallowmers の起動前に変更を加える必要があります。数分かかる場合があります。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>詳細</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Tallowmers を起動できません。問題のレポートを送信してください。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>起動に失敗しました</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Tallowmers 5 を使うには、まず Hyper-V を無効にしてください。</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>よくある質問を確認</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Tallowmers を起動できません</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>PC のハードウェア仮想化支援が無効なため、Tallowmers を起動できません。BIOS で有効にできます。</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>解決方法を見る</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V にアクセスできません</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>現在のユーザーに Hyper-V の使用を許可しますか？再起動が必要です。</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>許可して再起動</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>互換性のない Windows 設定</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Tallowmers を起動するには、Windows の設定を変更するか、Tallowmers 5 の新しいバージョンをインストールしてください。詳しくはよくある質問をご覧ください。</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>よくある質問を見る</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>予期せず終了しました。問題のレポートを送信してください。</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>問題を報告</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>今後表示しない</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Windows のショートカットは使用できません</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>全画面表示の切り替え</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>マウスカーソルをロック</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>ゲーム操作</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>マクロマネージャーを開く</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>操作の同期</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>メモリを解放</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>APK をインストール</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>スクリーンショットを撮る</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>メディアフォルダーを開く</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>シェイク</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>位置情報を設定</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>マルチインスタンスマネージャー</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>エコモード</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>ホーム</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>履歴</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>スクリーンショットを保存しました: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>その他</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>サイドバーを折りたたむ</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>ミュート/ミュート解除</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>サウンド</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>エコ FPS (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>%2 で %1 を楽しめましたか？</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>%1 でのプレイを楽しめましたか？</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>ご感想をお聞かせください。</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>%1 を閉じる</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>%1 を終了しますか？</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>ホーム</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>最近のアプリ</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>再生/一時停止</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>操作の同期</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>パフォーマンスに関する重大な警告</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>ヘルプとサポート</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>メニュー</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>サイドバーを展開</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>よくある質問</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>問題を報告</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>最前面に固定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>フィードバックを送信</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Tallowmers を起動できません</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>予期しないエラーが発生しました (エラーコード: %1)。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>グラフィックスを初期化できません。</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>{%1} を押すと全画面表示を終了します</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>{%1} を押すとマウスで視点を操作できます。</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>{%1} を押すとマウスカーソルのロックを解除します</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>アプリをインストールしています</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>インストールエラー</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>このアプリをインストールできませんでした。インストールファイルを確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>ファイルをメディアマネージャーにインポートしました</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>一部のファイルをインポートできませんでした。メディアマネージャーで確認してください</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>メディアマネージャーへのファイルのインポート中にエラーが発生しました</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>エラー: フォルダーのインポートには対応していません</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 MB のメモリを解放しました</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>ゲームパッドが接続されました</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>ゲームパッドを検出しました</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Tallowmers ではゲームパッドでお気に入りのゲームをプレイできます。</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>詳細</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>今後表示しない</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>パフォーマンスに関する重大な警告</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>ハードウェア仮想化支援が無効なため、Tallowmers は現在 1 つの CPU コアしか使用できません。</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>解決方法を見る</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>ゲームパッドのスティック</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>キーボードとマウス</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>画面にキーを表示</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>変更は自動的に保存されます</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>True</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>False</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>十字キーの設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>半径 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>半径 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>起動時間</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>起動速度</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>デッドゾーンの半径</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>速度修飾キー 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>速度修飾キー 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>端スクロールの設定</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X 速度</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y 速度</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>X アクティブ余白</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Y アクティブ余白</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>加速係数</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>リセット遅延</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>加速までの待ち時間</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>端スクロール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>フリールックの設定</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>上キー</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>下キー</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>左キー</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>右キー</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>スワイプ速度</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>端でのリセット遅延</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>フリールック</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>MOBA 十字キーの設定</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>ヒーローのダミー</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>調整のためにヒーローのダミーを画面中央に置いてください</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>移動のキャンセル</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>キャンセルキーの上に点を置いてください</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>スキルのキャンセルを有効化</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>ダミーの位置 X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>ダミーの位置 Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>ヒーローの速度</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>MOBA 十字キー</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>ヒーロー</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>MOBA スキルの設定</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>スキルのキャンセル</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>MOBA 十字キーを停止</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>照準・視点移動・射撃の設定</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>見回しモード</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>見回し操作があれば目のアイコンをその上に置いてください</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>フリールックを有効化</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>左クリックで射撃</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>画面上の射撃操作に射撃アイコンを置いてください</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>クリックで射撃を有効化</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>マウス感度 X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>マウス感度 Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>微調整</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>マウス加速</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>開始/停止</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>フリールックの位置 X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>フリールックの位置 Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>アクションの位置 X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>アクションの位置 Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>回転の設定</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>原点 X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>原点 Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>X 半径</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>回転の微調整</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>スクリプトの設定</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>スクリプトのキー</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>スクリプト X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>スクリプト Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>スクロールの設定</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>スクロール X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>スクロール Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>スワイプの設定</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>上にスワイプ</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>下にスワイプ</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>左にスワイプ</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>右にスワイプ</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>スワイプして長押し</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>タップの設定</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>タップのキー</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>連続タップの設定</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>キーを離すまで繰り返す</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>傾きの設定</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>傾き X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>傾き Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>傾きの半径</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>最大傾斜角</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>自動リセット</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>エラー: スキーム名が無効です</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>エラー: スキーム名に次の文字は使えません</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>スキームを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>この操作スキームを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Tallowmers ゲーム操作</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>ゲーム操作の変更を保存して閉じますか？</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>変更を保存しました</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>ここでゲームパッドの操作を作成・編集できます。</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>操作エディター</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>操作スキーム</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>操作を更新</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>操作スキームを更新</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Tallowmers が提供するすべての操作スキームが更新されます。これまでの編集は削除されます。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>操作を追加</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>アクションを画面にドラッグしてキーを割り当てます。右クリックで詳細設定。</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>タップ位置</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>連続タップ</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>十字キー</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>照準・視点移動・射撃</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>スワイプ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>MOBA スキルパッド</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>現在の構成の操作</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>選択したスキームは Tallowmers のデフォルトに戻り、変更はすべて失われます。</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>互換性のない操作スキーム</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>インポートできるのは Tallowmers 4.180 以降で書き出した操作スキームのみです。</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>ズームの設定</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>修飾キー</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>スキームをエクスポート</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>スキームのインポート画面</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>スキームをインポート</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>スキームは次の名前でインポートされます</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>スキームが既に存在します。新しい名前を入力してください</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>スクリプトコマンドの一覧が無効です。</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>スクリプトエディター</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>ボタン一つで一連の操作を行うカスタムスクリプトを作成できます</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>スクリプトガイド</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Ctrl + X</source>
        <translation>Ctrl + X</translation>
    </message>
    <message>
        <source>Ctrl + C</source>
        <translation>Ctrl + C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X ボタン 1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X ボタン 2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>編集中にゲーム操作が変更されました。変更は保存されていません。エディターを閉じて開き直してください。</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>スキームをエクスポートしました</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>スキームをインポートしました</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>操作の更新中に予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>現在このアプリで利用できる操作スキームはありません。</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG を更新しました</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>このアプリのゲーム操作はエディターが読み取れない形式です。操作はそのまま使えますが、ここでの変更は保存できません。</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>十字キー</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>左スティック</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>右スティック</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>フリールックの操作</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>スキルの設定</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>クイックキャスト</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>操作キーを押して離すと呪文を唱えます</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>オートキャスト</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>操作キーを押して離すと最も近い敵に呪文を唱えます</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>マニュアルキャスト</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>操作キーを押して離し、マウスの左クリックで呪文を唱えます</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>移動を止める</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>オンにすると、呪文を唱えた直後にヒーローが止まります。</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>詳しく見る</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>アクションの発動</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>タップ</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>スキームをエクスポートできませんでした: その場所にファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>変更を保存できませんでした: フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>変更を保存できませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>変更を保存できませんでした: ゲーム操作が大きすぎて読み込めなくなります。</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>スキームをインポートしています...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>ゲーム操作を保存しています...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>編集中にゲーム操作が変更されました。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>選択は保存されていません。その間にゲーム操作が変更されました。</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>このファイルはインポートできません</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>変更を保存できませんでした: 操作スキームが %1 個になりますが、読み込めるのは最大 %2 個です。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>変更を保存できませんでした: スキーム「%1」の操作が %2 個になりますが、読み込めるのは最大 %3 個です。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>変更を保存できませんでした: スキーム「%2」の操作 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>このファイルはインポートできません: サイズが %1 MB ですが、読み込めるのは最大 %2 MB です。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>このファイルはインポートできません: 操作スキームが %1 個含まれていますが、読み込めるのは最大 %2 個です。</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>このファイルはインポートできません: スキーム「%1」に操作が %2 個含まれていますが、読み込めるのは最大 %3 個です。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>このファイルはインポートできません: ゲーム操作が読み込める量を超えています。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>このファイルはインポートできません: ゲーム操作が含まれていません。</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>1 つのスキームに入れられる操作は最大 %1 個です。追加する前に 1 つ削除してください。</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>1 つのアプリのゲーム操作に入れられる操作スキームは最大 %1 個です。追加する前に 1 つ削除してください。</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>1 つのアプリのゲーム操作に入れられる操作スキームは最大 %1 個ですが、このインポートで %2 個になります。選択を減らすか、先にスキームを削除してください。</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>このファイルはインポートできません: スキーム「%2」の操作 %1 を読み込めません。</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>ゲーム操作</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>画面上の操作</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>操作対象</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>キーボードとマウス</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>スキーム</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>マウス感度</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Open advanced editor</source>
        <translation>詳細エディターを開く</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Xボタン1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Xボタン2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>ホイール下</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>複数のマクロを実行できません</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>一度に再生できるマクロは 1 つだけです</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>操作の同期</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>同期できるインスタンスがありません。</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>同期を開始するには、さらにインスタンスを起動してください。</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>インスタンスマネージャーを開く。</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>同期を開始</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>同期を停止</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>同期を一時停止</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>同期を再開</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>アップデートをダウンロード</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>サポートサイト</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法的情報</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Tallowmers のご利用には%1が適用されます。</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>利用規約</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>127.0.0.1:%1 で Android に接続</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>変更を保存しました</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>ABI を切り替えられませんでした</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>アプリケーション バイナリ インターフェイス (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android デバッグ ブリッジ</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>ADB は必要なときだけ有効にしてください。有効にすると、このコンピューター上のどのプログラムでも Android を操作できます。</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>入力のデバッグ</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>タップを視覚的に表示</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>現在のタッチデータのポインター位置を表示</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>メディアフォルダーを開く</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>デスクトップでメディアフォルダーを開けませんでした。メディアの保存先:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>メディアフォルダーを作成できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>起動後に操作が再開されます</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>フォルダーに書き込めません:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>デバイスプロファイルの変更を保存しました</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>デバイスプロファイルを切り替えられませんでした</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>ルートアクセスの変更を保存しました</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>ルートアクセスを有効にできませんでした</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>変更を保存しました</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>デバイスプロファイル</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>変更すると Android フレームワークのデータが削除されます</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>プロファイルの取得中にエラーが発生しました。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>ネットワーク事業者</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>ルートアクセス</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>ルートアクセスを有効にする</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>ルートアクセスがあるとアプリがシステムを変更できます。信頼できるアプリだけをインストールする場合にのみ有効にしてください。</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>ゲームパッドの検出</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Tallowmers とゲームパッドの接続を許可</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>ゲームからのゲームパッドへの直接アクセスを許可</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Android ゲームをすぐにプレイ</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>クラウドで動作</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>ダウンロード不要</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>デバイスの制限なし</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>毎週新しいゲーム</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Tallowmers X を試す</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>メディアは Android ギャラリーと下のフォルダーに自動的に保存されます。カスタムフォルダーを選択することもできます。</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>カスタムを選択</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>現在のフォルダーを使用</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>変更を保存しました</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>言語を変更できませんでした</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>選択したフォルダーに保存する権限が Tallowmers にありません</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Tallowmers と Discord の接続を許可</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>インストール後にアプリのデスクトップ ショートカットを作成</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>ESC キーの動作</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>マウスカーソルのロックを解除</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>メディアフォルダー</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>パスを変更</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Tallowmers に Windows のピクチャ フォルダーとドキュメント フォルダーへのアクセスを許可</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>翻訳された画像</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>翻訳エラー</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>予期しないエラーが発生しました。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>スクリーンショットを保存しました</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Windows フォルダーで表示</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>ギャラリーで表示</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>変更を保存しました</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>変更を保存できませんでした: ディスクがいっぱいです。空き容量を確保してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>変更を保存できませんでした: 設定フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>変更を保存できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>ウィンドウ操作</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>全画面表示の切り替え</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>システム操作</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>ミュート/ミュート解除</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>スクリーンショットを撮る</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Android の操作</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>シェイク</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>最近使ったアプリ</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>ゲーム操作</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>ゲーム操作の切り替え</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>操作エディター</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>エコモード</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>画面上の操作の表示/非表示</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>マウスカーソルのロック/解除</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>メディアフォルダーを開く</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>マクロマネージャーを開く</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>マルチインスタンス マネージャー</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>操作の同期</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>APK をインストール</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>同期操作の再生/一時停止</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>メモリを解放</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>位置を設定</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>画面の翻訳</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>変更を保存しました</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボード ショートカット</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>キーを順に押すと、その操作のショートカットとして割り当てられます</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>このショートカットは別の操作で使用されています</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>すべて既定値に戻す</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>ショートカットを既定のキーに戻しますか?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>この質問は次回も表示されます: 設定ファイルに書き込めません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>マクロをエクスポート</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>マクロをインポート</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>同じ名前のマクロがあります。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>互換性のないマクロ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>結合マクロを編集</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>マクロを結合</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>有効な整数を入力してください</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>既存のマクロ</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>マクロを結合するには？</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>+ をクリックして左のリストからマクロを追加します。</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>マクロをドラッグして希望の順に並べ替えます。</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>結合マクロに名前を付けて結合をクリックします。</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>結合するマクロ</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>結合マクロの名前</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>0 より大きい有効な整数を入力してください</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>間隔(秒)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>実行速度</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>次のスクリプトまでの遅延(秒)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>%1 を統合</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>統合したマクロの設定は変更できなくなります</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>同じ名前のマクロが既にあります</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>予約済みのファイル名です</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>マクロ名</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>%1 マクロマネージャー</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>マクロのループは少なくとも 1 回実行する必要があります</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>マクロを実行するタイマーが設定されていません</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>マクロの名前を入力してください。変更は保存されませんでした。</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>マクロ名に次の文字は使用できません</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>操作は行われませんでした</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>別のマクロを起動するには、実行中のマクロを停止してください</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 個のマクロをインポートしました。</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>マクロをエクスポートしました。</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>マクロファイルをインポートできません</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 個のマクロをインポートしました。</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>マクロを統合しました</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>マクロを処理しています</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>依存しているマクロを削除しますか？</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>マクロを削除</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>選択したマクロを削除しますか？</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>新しいマクロを記録</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>マクロはありません</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>マクロを記録またはインポートして、ゲーム内の退屈な作業を自動化しましょう。Tallowmers 4 のマクロもインポートできます</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>プレーヤーの起動時にマクロを実行</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>結合の設定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Tallowmers マクロレコーダー</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>変更を破棄してこのウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>実行の繰り返し</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>操作を繰り返す</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>回</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>次の時間実行</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>時</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>分</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>停止するまで無制限</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>実行間隔</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>After</source>
        <translation>経過後</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>分後に Tallowmers を再起動</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>実行終了時にマクロウィンドウを表示しない</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>このショートカットは既に別のマクロで使用されています</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>先に記録を停止してください</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>左スティック</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>右スティック</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS 上</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS 下</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS 左</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS 右</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS 上</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS 下</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS 左</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS 右</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Windows の既定</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>コンピューターを再起動してください</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>変更を有効にするには、コンピューターを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>PrintScreen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Num +</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Num .</translation>
    </message>
    <message>
        <source>Macros could not be exported. Check that the folder can be written and has room.</source>
        <translation>マクロをエクスポートできませんでした。フォルダーに書き込めること、空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>%1 件のマクロをインポートできませんでした。</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>%1 件のマクロをインポートできませんでした。</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>記録を停止しました: マクロの最大サイズに達しました。</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>マクロを統合できませんでした: マクロの最大サイズを超えてしまいます。</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>記録を保存できませんでした。</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>マクロは削除されませんでした: 結合マクロ「%1」がこのマクロを実行しており、通常のマクロにできません。</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>選択を保存できませんでした: 設定ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>変更を保存できませんでした: マクロフォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>変更は保存されませんでした：マクロが別のインスタンスで変更されました。</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>ショートカットは既に別のマクロで使用されているため、ショートカットなしでインポートしました: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>変更は保存されませんでした：マクロ「%1」が別のインスタンスで変更または削除されました。</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>変更は次回起動時に適用されます</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>ウルトラワイド</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>幅の対応範囲: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>高さの対応範囲: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>推奨解像度</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>注意: この解像度でのキーボード操作は Wild Rift でのみサポートされます。他のゲームでは正しく動作しない場合があります。</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>ピクセル密度</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>DPI の対応範囲: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>注意: DPI を変更するとゲーム体験全体に影響する場合があります。</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>マウスカーソルのスタイル</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>変更は次回起動時に適用されます</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>グラフィック エンジン モード</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>互換性</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>アドバンスト モード</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>レガシー モード</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>グラフィック レンダラー</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>インターフェイス レンダラー</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>ASTC テクスチャ (ベータ)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>ソフトウェア デコード</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>ハードウェア デコード</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>ハードウェア デコードは利用できないため、ソフトウェア デコードを使用します</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>GPU 設定</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>使用中の GPU</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>専用 GPU を優先 (NVIDIA GPU 向け)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>再起動中</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>一部の変更は次回起動時に適用されます</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>実行中の他のインスタンスに変更を反映するには、手動で再起動してください。</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>CPU の割り当て</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>高 (%1 コア)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>中 (%1 コア)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>低 (1 コア)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>現在 Tallowmers が使用できる CPU コアは 1 つだけです。より多くのコアを使うには、ハードウェア仮想化支援を有効にしてください。</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>すべての CPU コアを Tallowmers に割り当てると、システム全体が遅くなります</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>解決方法を見る</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>メモリの割り当て</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>RAM の対応範囲: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>パフォーマンス モード</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>高パフォーマンス</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>省メモリ</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>この設定はすべてのインスタンスに適用されます</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>高フレームレートを有効にする</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>VSync を有効にする (画面のティアリング防止)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>プレイ中に FPS を表示</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>変更を破棄してこのタブを離れますか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Tallowmers を再起動</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>一部の変更は Tallowmers の再起動が必要です。今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>このタブの変更を保存できませんでした。変更を破棄してこのタブを離れますか?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>一部の変更を保存できませんでした。変更を破棄して設定を閉じますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>変更を破棄して設定を閉じてもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <source>Please choose a file</source>
        <translation>ファイルを選択してください</translation>
    </message>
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
        <translation>%1 回</translation>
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
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>スクリーンショットを保存できませんでした: メディアフォルダーが設定されていません</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>スクリーンショットを %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>マクロ「%1」を読み込めなかったため、再生されませんでした。</translation>
    </message>
</context>
</TS>

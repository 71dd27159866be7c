<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>遊戲手把搖桿</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>鍵盤與滑鼠</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>遊戲手把</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>按鍵設定</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>在螢幕上顯示按鍵</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>變更將自動儲存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>方向鍵設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>半徑 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>半徑 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>啟動時間</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>啟動速度</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>死區半徑</translation>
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
        <translation>速度調整鍵 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>速度調整鍵 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>邊緣捲動設定</translation>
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
        <translation>X 作用邊界</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Y 作用邊界</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>加速係數</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>重設延遲</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>加速等待時間</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>邊緣捲動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>自由視角設定</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>上鍵</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>下鍵</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>滑動速度</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>邊緣重設延遲</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>自由視角</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>MOBA 方向鍵設定</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>英雄假人</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>請將英雄假人放在螢幕中央以進行校準</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>取消移動</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>請將點放在取消鍵上</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>已啟用取消技能</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>假人位置 X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>假人位置 Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>英雄速度</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>MOBA 方向鍵</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>英雄</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>MOBA 技能設定</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>取消技能</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>停止 MOBA 方向鍵</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>瞄準、平移與射擊設定</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>環顧模式</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>如有環顧控制項，請將眼睛圖示放在上面</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>已啟用自由視角</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>左鍵射擊</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>請將射擊圖示放在螢幕上的開火控制項上</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>已啟用點擊射擊</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>滑鼠靈敏度 X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>滑鼠靈敏度 Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>微調</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>滑鼠加速</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>開始/停止</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>自由視角位置 X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>自由視角位置 Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>動作位置 X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>動作位置 Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>旋轉設定</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>原點 X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>原點 Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>X 半徑</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>旋轉微調</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>建立新設定檔</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>指令碼設定</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>指令碼按鍵</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>指令碼 X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>指令碼 Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>捲動設定</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>捲動 X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>捲動 Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>滑動設定</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>向上滑動</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>向下滑動</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>向左滑動</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>向右滑動</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>滑動並按住</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>點擊設定</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>點擊按鍵</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>重複點擊設定</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>重複直到放開按鍵</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>傾斜設定</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>傾斜 X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>傾斜 Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>傾斜半徑</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>最大傾斜角度</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>自動重設</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>錯誤：配置名稱無效</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>錯誤：配置名稱不可包含</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>刪除配置</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>確定要刪除此控制配置嗎？</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Tallowmers 遊戲控制</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>要儲存遊戲控制的變更並關閉嗎？</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>已儲存變更</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>在此建立或編輯遊戲手把控制。</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>控制編輯器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>控制配置</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>更新控制</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>更新控制配置</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Tallowmers 提供的所有控制配置都會更新，先前的編輯將被移除。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>新增控制</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>將動作拖曳到螢幕上以設定按鍵，按右鍵可微調設定。</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>點擊點</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>重複點擊</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>方向鍵</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>瞄準、平移與射擊</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>滑動</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>MOBA 技能鍵盤</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>目前設定的動作</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>重設為預設值</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>所選配置將重設為 Tallowmers 提供的預設配置，您的所有變更都將遺失。</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>不相容的控制配置</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>只能匯入從 Tallowmers 4.180 以上版本匯出的控制配置。</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>了解原因</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>縮放設定</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>輔助鍵</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>匯出配置</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>匯入配置視窗</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>匯入配置</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>配置將匯入為</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>配置已存在，請輸入新名稱</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>指令碼命令清單無效。</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>指令碼編輯器</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>建立自訂指令碼，一鍵執行一連串動作</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>指令碼指南</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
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
        <translation>貼上</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X 按鈕 1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X 按鈕 2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>編輯期間遊戲控制已變更，您的變更未儲存：請關閉編輯器後重新開啟。</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>無法儲存您的變更。</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>已成功匯出配置</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>已成功匯入配置</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>更新控制時發生未預期的錯誤。</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>目前此應用程式沒有可用的控制配置。</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG 已更新</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>此應用程式的遊戲控制採用編輯器無法讀取的格式。控制仍可正常運作，但無法儲存在此所做的變更。</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>控制方式</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>方向鍵</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>左搖桿</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>右搖桿</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>自由視角控制</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>技能設定</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>快速施放</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>按下並放開控制鍵即可施放法術</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>自動施放</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>按下並放開控制鍵即可對最近的敵人施放法術</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>手動施放</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>按下並放開控制鍵，再按滑鼠左鍵施放法術</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>停止移動</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>勾選後，英雄會在施放法術後立即停止移動。</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>閱讀更多</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>更多設定</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>觸發動作方式</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>點擊</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>長按</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>無法匯出配置：無法在該位置寫入檔案。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>無法儲存您的變更：無法寫入資料夾。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>無法儲存您的變更：磁碟已滿。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>無法儲存您的變更：遊戲控制將過大而無法載入。</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>正在匯入配置...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>正在儲存遊戲控制...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>編輯期間遊戲控制已變更，您的變更未儲存。</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>您的選擇未儲存：遊戲控制在此期間已變更。</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>無法匯入此檔案</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>無法儲存您的變更：控制配置將有 %1 個，但最多只能載入 %2 個。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>無法儲存您的變更：配置「%1」將有 %2 個控制項，但最多只能載入 %3 個。</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>無法儲存您的變更：配置「%2」的控制項 %1 無法載入。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>無法匯入此檔案：檔案大小為 %1 MB，但最多只能載入 %2 MB。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>無法匯入此檔案：其中有 %1 個控制配置，但最多只能載入 %2 個。</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>無法匯入此檔案：其中的配置「%1」有 %2 個控制項，但最多只能載入 %3 個。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>無法匯入此檔案：內容超過遊戲控制能載入的上限。</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>無法匯入此檔案：其中沒有遊戲控制。</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>一個配置最多只能有 %1 個控制項。請先刪除一個再新增。</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>一個應用程式的遊戲控制最多只能有 %1 個控制配置。請先刪除一個再新增。</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>一個應用程式的遊戲控制最多只能有 %1 個控制配置：匯入這些後將有 %2 個。請少勾選一些，或先刪除配置。</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>無法匯入此檔案：其中配置「%2」的控制項 %1 無法載入。</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>遊戲控制</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>螢幕控制項</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>控制對象</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>鍵盤與滑鼠</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>遊戲手把</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>滑鼠靈敏度</translation>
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
        <translation>開啟進階編輯器</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X 按鈕1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X 按鈕2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>滾輪向下</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>無法執行多個巨集</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>一次只能播放一個巨集</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>同步操作</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>沒有可同步的執行個體。</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>請啟動更多執行個體以開始同步。</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>開啟執行個體管理員。</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>開始同步</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>停止同步</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>暫停同步</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>繼續同步</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>檢查中</translation>
    </message>
    <message>
        <source>available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>更多資訊</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>您使用的是最新版本</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>支援網站</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法律資訊</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>使用 Tallowmers 須遵守其%1。</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>使用條款</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>在 127.0.0.1:%1 連線到 Android</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>變更已儲存</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>無法切換 ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>應用程式二進位介面 (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android 偵錯橋接</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>僅在需要時啟用 ADB：啟用後，這台電腦上的任何程式都能控制 Android。</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>輸入偵錯</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>顯示輕觸的視覺回饋</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>顯示目前觸控資料的指標位置</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>喇叭</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>開啟媒體資料夾</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>桌面環境無法開啟媒體資料夾。您的媒體儲存在：
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>無法建立媒體資料夾：
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>開機完成後將繼續執行動作</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>提示：按下按鈕提示中顯示的快速鍵，即可不用滑鼠操作。</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>提示：使用遊戲控制，即可用鍵盤和滑鼠遊玩。</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>提示：節能模式會降低影格速率，讓你在遊玩時省電。</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>提示：將 APK 檔案拖曳到視窗即可安裝。</translation>
    </message>
    <message>
        <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
        <translation>提示：將相片和影片拖放到視窗，即可與 Android 分享。</translation>
    </message>
    <message>
        <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
        <translation>提示：使用多開管理器可同時執行多個執行個體。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Starting Tallowmers, please wait.</source>
        <translation>正在啟動 Tallowmers，請稍候。</translation>
    </message>
</context>
<context>
    <name>PlrCoreSvc</name>
    <message>
        <source>Tallowmers is making some changes</source>
        <translation>Tallowmers 正在進行一些變更</translation>
    </message>
    <message>
        <source>Changes required to launch</source>
        <translation>需要變更才能啟動</translation>
    </message>
    <message>
        <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
        <translation>由於部分 Windows 檔案最近已更新，Tallowmers 需要先進行一些變更才能啟動。這可能需要幾分鐘。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers. Please send a problem report.</source>
        <translation>無法啟動 Tallowmers。請傳送問題報告。</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Failed to launch</source>
        <translation>無法啟動</translation>
    </message>
    <message>
        <source>To use Tallowmers 5, please disable Hyper-V first.</source>
        <translation>若要使用 Tallowmers 5，請先停用 Hyper-V。</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>查看常見問題</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>無法啟動 Tallowmers</translation>
    </message>
    <message>
        <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
        <translation>你的電腦已停用硬體輔助虛擬化，因此無法啟動 Tallowmers。可在 BIOS 中啟用。</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>查看解決方法</translation>
    </message>
    <message>
        <source>Hyper-V inaccessible</source>
        <translation>無法存取 Hyper-V</translation>
    </message>
    <message>
        <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
        <translation>要授權目前的使用者使用 Hyper-V 嗎？需要重新啟動。</translation>
    </message>
    <message>
        <source>Grant And Restart</source>
        <translation>授權並重新啟動</translation>
    </message>
    <message>
        <source>Incompatible Windows settings</source>
        <translation>不相容的 Windows 設定</translation>
    </message>
    <message>
        <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
        <translation>若要啟動 Tallowmers，你可以變更 Windows 設定，或安裝新版 Tallowmers 5。常見問題中有詳細說明。</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>查看常見問題</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>發生未預期的關閉。請傳送問題報告。</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>無法寫入資料夾：
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>已儲存裝置設定檔變更</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>無法切換裝置設定檔</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>已儲存 Root 權限變更</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>無法啟用 Root 權限</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>變更已儲存</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>裝置設定檔</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>變更此項目會刪除 Android 架構資料</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>擷取設定檔時發生錯誤。請確認網際網路連線正常。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>網路業者</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Root 權限</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>啟用 Root 權限</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Root 權限可讓應用程式變更系統。請只在信任所安裝的應用程式時啟用。</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>選擇資料夾</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>遊戲控制器偵測</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>允許 Tallowmers 連線到您的遊戲控制器</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>允許遊戲直接存取您的遊戲控制器</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>立即暢玩 Android 遊戲</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>由雲端提供技術支援</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>無需下載</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>不受裝置限制</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>每週推出新遊戲</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>試用 Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>您的媒體將自動儲存到 Android 圖庫和下方的資料夾中。您可以選擇自訂資料夾。</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>選擇自訂資料夾</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>使用目前資料夾</translation>
    </message>
</context>
<context>
    <name>PlrPopups</name>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>變更已儲存</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>無法變更語言</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers 沒有在您所選資料夾中儲存的必要權限</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>允許 Tallowmers 連線到 Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>安裝後為應用程式建立桌面捷徑</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>ESC 鍵行為</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>解除鎖定滑鼠游標</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>媒體資料夾</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>變更路徑</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>允許 Tallowmers 存取 Windows 的圖片與文件資料夾</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>翻譯後的圖片</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>翻譯錯誤</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>發生未預期的錯誤。請檢查您的網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>已儲存螢幕擷取畫面</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>在 Windows 資料夾中檢視</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>在圖庫中檢視</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>變更已儲存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>無法儲存變更：磁碟已滿。請釋放一些空間後再試一次。</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>無法儲存變更：無法寫入設定資料夾。</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>無法儲存變更。請再試一次。</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>無法使用 Windows 快速鍵</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>視窗動作</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>切換全螢幕</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>系統動作</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>提高音量</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>降低音量</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>靜音/取消靜音</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>擷取螢幕畫面</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Android 動作</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主畫面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>搖晃</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>最近使用的應用程式</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>遊戲控制</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>切換遊戲控制</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>控制編輯器</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>節能模式</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>顯示/隱藏螢幕控制</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>鎖定/解除鎖定滑鼠游標</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>開啟媒體資料夾</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>開啟巨集管理員</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>多重執行個體管理員</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>同步操作</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>安裝 APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>播放/暫停同步操作</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>釋放記憶體</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>設定位置</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>螢幕翻譯</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>變更已儲存</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>輸入按鍵組合，即可指派為相關動作的快速鍵</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>此快速鍵已用於其他動作</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>全部還原為預設值</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>確定要將快速鍵還原為預設按鍵嗎？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>PlrSidebar</name>
    <message>
        <source>Toggle fullscreen</source>
        <translation>切換全螢幕</translation>
    </message>
    <message>
        <source>Lock mouse cursor</source>
        <translation>鎖定滑鼠游標</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>遊戲控制</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>開啟巨集管理器</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>同步操作</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>釋放記憶體</translation>
    </message>
    <message>
        <source>Install apk</source>
        <translation>安裝 APK</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>擷取螢幕畫面</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>開啟媒體資料夾</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>搖晃</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>設定位置</translation>
    </message>
    <message>
        <source>Multi-instance Manager</source>
        <translation>多開管理器</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>節能模式</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主畫面</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>收合側邊欄</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>靜音/取消靜音</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Eco FPS(1-30)</source>
        <translation>節能 FPS (1-30)</translation>
    </message>
</context>
<context>
    <name>PlrTopbar</name>
    <message>
        <source>Enjoyed playing %1 on %2?</source>
        <translation>喜歡在 %2 上玩 %1 嗎？</translation>
    </message>
    <message>
        <source>Enjoyed playing on %1?</source>
        <translation>喜歡在 %1 上遊玩嗎？</translation>
    </message>
    <message>
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>告訴我們你的體驗，我們洗耳恭聽！</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>關閉 %1</translation>
    </message>
    <message>
        <source>Would you like to exit %1 ?</source>
        <translation>要結束 %1 嗎？</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主畫面</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>最近使用的應用程式</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>同步操作</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>嚴重效能警告</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>說明與支援</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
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
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>展開側邊欄</translation>
    </message>
    <message>
        <source>Support FAQs</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>釘選在最上層</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Share feedback</source>
        <translation>分享意見回饋</translation>
    </message>
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>下次仍會詢問這個問題：無法寫入設定檔。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>匯出巨集</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>選擇目的地資料夾</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>匯入巨集</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>已有同名的巨集。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>不相容的巨集</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>編輯合併巨集</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>合併巨集</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>請輸入有效的整數</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>現有巨集</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>如何合併巨集？</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>按一下 + 從左側清單加入巨集。</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>拖曳巨集以依所需順序排列。</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>為合併巨集命名，然後按一下合併。</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>要合併的巨集</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>合併巨集的名稱</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>統一</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>拖曳以排序</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消群組</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>請輸入大於 0 的有效整數</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>間隔(秒)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>執行速度</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>延遲下一個腳本(秒)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>統一 %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>統一後的巨集將無法再設定</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>名稱不可為空白</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>已有同名的巨集</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>這是保留的檔案名稱</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>巨集名稱</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>%1 巨集管理員</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>巨集循環至少必須執行一次</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>未設定執行巨集的計時器</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>請為巨集提供名稱。變更未儲存。</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>巨集名稱不能包含下列字元</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>未執行任何操作</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>請先停止目前執行中的巨集，再啟動另一個</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>已成功匯入 %1 個巨集。</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>已成功匯出巨集。</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>無法匯入巨集檔案</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>已成功匯入 %1 個巨集。</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>已成功統一巨集</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>正在處理巨集</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>要刪除相依的巨集嗎？</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>仍要刪除</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>不要刪除</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>刪除巨集</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>要刪除選取的巨集嗎？</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>錄製新巨集</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>沒有巨集</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>錄製或匯入巨集，自動完成遊戲中的繁瑣工作。您也可以從 Tallowmers 4 匯入巨集</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>播放器啟動時執行巨集</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>合併設定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Tallowmers 巨集錄製器</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>要捨棄變更並關閉此視窗嗎？</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>捨棄變更</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>重複執行</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>重複動作</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>次</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>持續時間</translation>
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
        <translation>無限執行直到停止</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>執行間隔</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>After</source>
        <translation>經過</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>分鐘後重新啟動 Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>執行完成時不顯示巨集視窗</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>此快速鍵已用於其他巨集</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>請先停止錄製</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>左搖桿</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>右搖桿</translation>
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
        <translation>Windows 預設</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>重新啟動電腦</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>必須重新啟動電腦，變更才會生效。</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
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
        <translation>空白鍵</translation>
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
        <translation>選取</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>執行</translation>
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
        <translation>說明</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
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
        <translation>分隔符號</translation>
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
        <translation>無法匯出巨集。請確認資料夾可寫入且仍有空間。</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>有 %1 個巨集無法匯入。</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>有 %1 個巨集無法匯入。</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>錄製已停止：已達到巨集所能容納的最大大小。</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>無法整合巨集：結果會超過巨集所能容納的大小。</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>無法儲存錄製內容。</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>巨集未刪除：合併巨集「%1」會執行它，且無法變成一般巨集。</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>無法儲存您的選擇：無法寫入設定檔。</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>無法儲存變更：無法寫入巨集資料夾。</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>變更未儲存：巨集已在另一個執行個體中變更。</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>快速鍵已用於其他巨集，因此匯入時未包含快速鍵：%1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>變更未儲存：巨集「%1」已在另一個執行個體中變更或刪除。</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>變更將於下次啟動時套用</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>超寬</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>支援的寬度範圍：%1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>支援的高度範圍：%1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>建議解析度</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>注意：在這些解析度下，鍵盤控制僅支援 Wild Rift，其他遊戲可能無法正常運作。</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>像素密度</translation>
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
        <translation>支援的 DPI 範圍：10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>注意：變更 DPI 可能會影響整體遊戲體驗。</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>滑鼠游標樣式</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>變更將於下次啟動時套用</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>圖形引擎模式</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>相容性</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>進階模式</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>舊版模式</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>圖形轉譯器</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>介面轉譯器</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>ASTC 材質 (Beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>軟體解碼</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>硬體解碼</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>無法使用硬體解碼，將改用軟體解碼</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>GPU 設定</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>使用中的 GPU</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>優先使用獨立 GPU（適用於 NVIDIA GPU）</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>重新啟動中</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>部分變更將於下次啟動時套用</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>若要讓變更套用至其他執行中的執行個體，請手動重新啟動它們。</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>CPU 配置</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>高（%1 核心）</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>中（%1 核心）</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>低（1 核心）</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers 目前只能使用 1 個 CPU 核心。若要使用更多核心，請啟用硬體輔助虛擬化。</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>將所有 CPU 核心分配給 Tallowmers 會使整個系統變慢</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>查看解決方法</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>記憶體配置</translation>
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
        <translation>支援的 RAM 範圍：%1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>效能模式</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>高效能</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>低記憶體</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>此設定會套用至所有執行個體</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>啟用高影格速率</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>啟用 VSync（防止畫面撕裂）</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>遊戲時顯示 FPS</translation>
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
        <translation>捨棄變更</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>確定要捨棄變更並離開此分頁嗎？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>重新啟動 Tallowmers</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>部分變更需要重新啟動 Tallowmers。要立即重新啟動嗎？</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>無法儲存此分頁上的變更。要捨棄變更並離開此分頁嗎？</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>部分變更無法儲存。要捨棄變更並關閉設定嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>確定要捨棄變更並關閉設定嗎？</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>無法啟動 Tallowmers</translation>
    </message>
    <message>
        <source>An unexpected error has occurred (Error code: %1).</source>
        <translation>發生未預期的錯誤（錯誤代碼：%1）。</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>無法初始化圖形。</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>請選擇檔案</translation>
    </message>
    <message>
        <source>Press {%1} to exit fullscreen</source>
        <translation>按 {%1} 結束全螢幕</translation>
    </message>
    <message>
        <source>Press {%1} to use mouse for look around.</source>
        <translation>按 {%1} 即可用滑鼠環顧四周。</translation>
    </message>
    <message>
        <source>Press {%1} to unlock mouse cursor</source>
        <translation>按 {%1} 解除鎖定滑鼠游標</translation>
    </message>
    <message>
        <source>Installing App</source>
        <translation>正在安裝應用程式</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>安裝錯誤</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>很抱歉，無法安裝此應用程式。請先確認安裝檔案再重試。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>File(s) imported to Media Manager</source>
        <translation>已將檔案匯入媒體管理器</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>部分檔案匯入失敗。請至媒體管理器查看</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>匯入檔案到媒體管理器時發生錯誤</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>錯誤：不支援匯入資料夾</translation>
    </message>
    <message>
        <source>%1 MB memory freed up</source>
        <translation>已釋放 %1 MB 記憶體</translation>
    </message>
    <message>
        <source>Gamepad connected</source>
        <translation>已連接遊戲控制器</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 次</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>偵測到遊戲控制器</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>你可以在 Tallowmers 上使用遊戲控制器暢玩喜愛的遊戲。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>深入了解</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>嚴重效能警告</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
        <translation>由於硬體輔助虛擬化已停用，Tallowmers 目前只能使用 1 個 CPU 核心。</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>查看解決方法</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>遊戲手把</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>無法儲存螢幕截圖：尚未設定媒體資料夾</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>無法將螢幕截圖儲存至 %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>無法讀取巨集「%1」，因此未播放。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>開機完成後將繼續執行動作</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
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
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>不再顯示</translation>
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
            <source>Screenshot saved: %1</source>
            <translation>已儲存螢幕擷取畫面：%1</translation>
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
            <source>Tell us about your experience. We're listening!</source>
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
            <translation type="unfinished" />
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
    </context>
</TS>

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
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>Updates</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Checking</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>available</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>More info</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>You are on the latest version</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Download Update</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Support</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Support site</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Website</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Legal</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Use of Tallowmers is subject to its %1.</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Terms of use</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Connect to Android at 127.0.0.1:%1</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>變更已儲存</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Application binary interface (ABI)</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Show visual feedback for taps</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Show pointer location for current touch data</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Speakers</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Device profile changes saved</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Failed to switch device profile</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Root access changes saved</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Failed to enable root access</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>變更已儲存</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Changing this will delete Android framework data</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Try again</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Network provider</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Root Access</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad detection</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Allow Tallowmers to connect with your gamepad</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Allow games direct access to your gamepad</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Auto</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>On</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished"></translation>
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
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>General</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Allow Tallowmers to connect with Discord</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Create desktop shortcuts for apps after install</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>ESC key behavior</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Exit fullscreen</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Change path</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
            <translation type="unfinished"></translation>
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
    </context>
    <context>
        <name>PlrSettingsSection</name>
        <message>
            <source>Help</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Window actions</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Toggle fullscreen</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>System actions</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Increase volume</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Decrease volume</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Android actions</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Home</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Back</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Shake</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Toggle game controls</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Show/Hide on-screen controls</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Lock/unlock mouse cursor</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Multi-instance manager</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Play/pause sync operations</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Set location</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>變更已儲存</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Restore default</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Are you sure you want to restore the shortcuts to their default keys?</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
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
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Ultrawide</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Custom</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Width</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Supported resolution range for Width is : %1</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Height</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Supported resolution range for Height is : %1</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Recommended resolution</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source> DPI (</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Low</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Medium</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>High</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Supported range for DPI is: 10-999</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Mouse cursor style</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>System default</source>
            <translation type="unfinished"></translation>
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
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>效能</translation>
        </message>
        <message>
            <source>Advanced mode</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Legacy mode</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Auto</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Software</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>ASTC Textures (Beta)</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Software Decoding</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Hardware Decoding</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Hardware decoding is not available, instead Software decoding will be used</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>GPU settings</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>GPU in use</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
            <translation type="unfinished"></translation>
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
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>High (%1 Cores)</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Medium (%1 Cores)</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Low (1 Core)</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Custom</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>View solution</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>High</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Medium</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Low</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Supported RAM range is : %1</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Performance mode</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>High Performance</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Low Memory</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>This setting is applied to all instances</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Enable high frame rate</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Enable VSync (To prevent screen tearing)</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation type="unfinished"></translation>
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
</TS>

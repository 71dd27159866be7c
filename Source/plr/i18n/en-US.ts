<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>Action will resume after boot up</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Tip: Use game controls to play with your keyboard and mouse.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Tip: Eco mode lowers the frame rate to save power while you play.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Tip: Drag an APK file onto the window to install it.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Tip: Drop photos and videos onto the window to share them with Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Tip: Run several instances side by side with the Multi-instance Manager.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Loading...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Starting Tallowmers, please wait.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers is making some changes</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Changes required to launch</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Know More</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Cannot start Tallowmers. Please send a problem report.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Failed to launch</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>To use Tallowmers 5, please disable Hyper-V first.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Check FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Cannot start Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>View solution</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V inaccessible</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Grant And Restart</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Incompatible Windows settings</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Review the FAQ</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Unexpected shutdown. Please send a problem report.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Report problem</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Do not show again</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Cannot use windows shortcuts</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Toggle fullscreen</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Lock mouse cursor</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Game controls</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Open macro manager</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Sync operations</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Trim memory</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Install apk</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Take screenshot</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Open media folder</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Shake</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Set location</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Multi-instance Manager</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Eco mode</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Recents</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Screenshot saved: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Collapse sidebar</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Mute/Unmute</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Sound</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>Eco FPS(1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>Enjoyed playing %1 on %2?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>Enjoyed playing on %1?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Tell us about your experience. We're listening!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Close %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>Would you like to exit %1 ?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Recent apps</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Play/Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Sync operations</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Critical performance warning</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Help and support</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimize</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maximize</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Expand sidebar</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>Support FAQs</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Report a problem</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Pin to top</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Share feedback</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Cannot start Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>An unexpected error has occurred (Error code: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Unable to initialize graphics.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Press {%1} to exit fullscreen</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Press {%1} to use mouse for look around.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Press {%1} to unlock mouse cursor</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Installing App</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Installation error</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>File(s) imported to Media Manager</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Error importing some files. Check Media Manager to review</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Error importing files to Media Manager</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Error: Importing a folder is not supported</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 MB memory freed up</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Gamepad connected</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation>%1 time</translation>
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Gamepad detected</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>You can play your favorite games using gamepad on Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Learn more</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Do not show again</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Critical performance warning</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>View solution</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performance</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Graphics</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>Device settings</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Shortcuts</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Checking</source>
            <translation>Checking</translation>
        </message>
        <message>
            <source>available</source>
            <translation>available</translation>
        </message>
        <message>
            <source>More info</source>
            <translation>More info</translation>
        </message>
        <message>
            <source>You are on the latest version</source>
            <translation>You are on the latest version</translation>
        </message>
        <message>
            <source>Download Update</source>
            <translation>Download Update</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Check for updates</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Support</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Support site</source>
            <translation>Support site</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Legal</source>
            <translation>Legal</translation>
        </message>
        <message>
            <source>Use of Tallowmers is subject to its %1.</source>
            <translation>Use of Tallowmers is subject to its %1.</translation>
        </message>
        <message>
            <source>Terms of use</source>
            <translation>Terms of use</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Connect to Android at 127.0.0.1:%1</source>
            <translation>Connect to Android at 127.0.0.1:%1</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Failed to switch abi</translation>
        </message>
        <message>
            <source>Application binary interface (ABI)</source>
            <translation>Application binary interface (ABI)</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android debug bridge</translation>
        </message>
        <message>
            <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
            <translation>Only enable ADB when you need it: any program on this computer can then control Android.</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Input debugging</translation>
        </message>
        <message>
            <source>Show visual feedback for taps</source>
            <translation>Show visual feedback for taps</translation>
        </message>
        <message>
            <source>Show pointer location for current touch data</source>
            <translation>Show pointer location for current touch data</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Speakers</source>
            <translation>Speakers</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microphone</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Device profile changes saved</source>
            <translation>Device profile changes saved</translation>
        </message>
        <message>
            <source>Failed to switch device profile</source>
            <translation>Failed to switch device profile</translation>
        </message>
        <message>
            <source>Root access changes saved</source>
            <translation>Root access changes saved</translation>
        </message>
        <message>
            <source>Failed to enable root access</source>
            <translation>Failed to enable root access</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Device profile</translation>
        </message>
        <message>
            <source>Changing this will delete Android framework data</source>
            <translation>Changing this will delete Android framework data</translation>
        </message>
        <message>
            <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
            <translation>There was an error fetching the profiles. Please make sure your internet connection is working.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Try again</translation>
        </message>
        <message>
            <source>Network provider</source>
            <translation>Network provider</translation>
        </message>
        <message>
            <source>Root Access</source>
            <translation>Root Access</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Enable root access</translation>
        </message>
        <message>
            <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
            <translation>Root access lets apps change the system. Only enable it if you trust the apps you install.</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad detection</source>
            <translation>Gamepad detection</translation>
        </message>
        <message>
            <source>Allow Tallowmers to connect with your gamepad</source>
            <translation>Allow Tallowmers to connect with your gamepad</translation>
        </message>
        <message>
            <source>Allow games direct access to your gamepad</source>
            <translation>Allow games direct access to your gamepad</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>On</source>
            <translation>On</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Off</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Failed to change language</source>
            <translation>Failed to change language</translation>
        </message>
        <message>
            <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
            <translation>Tallowmers does not have the required permissions to store in the folder you have selected</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Allow Tallowmers to connect with Discord</source>
            <translation>Allow Tallowmers to connect with Discord</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for apps after install</source>
            <translation>Create desktop shortcuts for apps after install</translation>
        </message>
        <message>
            <source>ESC key behavior</source>
            <translation>ESC key behavior</translation>
        </message>
        <message>
            <source>Exit fullscreen</source>
            <translation>Exit fullscreen</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Unlock mouse cursor</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Media folder</translation>
        </message>
        <message>
            <source>Change path</source>
            <translation>Change path</translation>
        </message>
        <message>
            <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
            <translation>Enable Tallowmers to access Windows Pictures and Documents folders</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsPage</name>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Save changes</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsSection</name>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Window actions</source>
            <translation>Window actions</translation>
        </message>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Toggle fullscreen</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>System actions</source>
            <translation>System actions</translation>
        </message>
        <message>
            <source>Increase volume</source>
            <translation>Increase volume</translation>
        </message>
        <message>
            <source>Decrease volume</source>
            <translation>Decrease volume</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Mute/Unmute</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Take screenshot</translation>
        </message>
        <message>
            <source>Android actions</source>
            <translation>Android actions</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Shake</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Recent apps</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Game controls</translation>
        </message>
        <message>
            <source>Toggle game controls</source>
            <translation>Toggle game controls</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Controls editor</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Eco mode</translation>
        </message>
        <message>
            <source>Show/Hide on-screen controls</source>
            <translation>Show/Hide on-screen controls</translation>
        </message>
        <message>
            <source>Lock/unlock mouse cursor</source>
            <translation>Lock/unlock mouse cursor</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <translation>Miscellaneous</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Open media folder</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Open macro manager</translation>
        </message>
        <message>
            <source>Multi-instance manager</source>
            <translation>Multi-instance manager</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Sync operations</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Install APK</translation>
        </message>
        <message>
            <source>Play/pause sync operations</source>
            <translation>Play/pause sync operations</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Trim memory</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Set location</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Screen translation</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Keyboard shortcuts</translation>
        </message>
        <message>
            <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
            <translation>Type a sequence of keys to assign it as a shortcut for the relevant action</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>This shortcut is already being used for another action</translation>
        </message>
        <message>
            <source>Restore default</source>
            <translation>Restore default</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Restore defaults</translation>
        </message>
        <message>
            <source>Are you sure you want to restore the shortcuts to their default keys?</source>
            <translation>Are you sure you want to restore the shortcuts to their default keys?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Changes will apply on next launch</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Landscape</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Portrait</translation>
        </message>
        <message>
            <source>Ultrawide</source>
            <translation>Ultrawide</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Custom</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Supported resolution range for Width is : %1</source>
            <translation>Supported resolution range for Width is : %1</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Supported resolution range for Height is : %1</source>
            <translation>Supported resolution range for Height is : %1</translation>
        </message>
        <message>
            <source>Recommended resolution</source>
            <translation>Recommended resolution</translation>
        </message>
        <message>
            <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
            <translation>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Pixel density</translation>
        </message>
        <message>
            <source> DPI (</source>
            <translation> DPI (</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Medium</translation>
        </message>
        <message>
            <source>High</source>
            <translation>High</translation>
        </message>
        <message>
            <source>Supported range for DPI is: 10-999</source>
            <translation>Supported range for DPI is: 10-999</translation>
        </message>
        <message>
            <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
            <translation>NOTE: Changing the DPI may affect your overall gameplay experience.</translation>
        </message>
        <message>
            <source>Mouse cursor style</source>
            <translation>Mouse cursor style</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>System default</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Changes will apply on next launch</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Graphics engine mode</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Compatibility</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performance</translation>
        </message>
        <message>
            <source>Advanced mode</source>
            <translation>Advanced mode</translation>
        </message>
        <message>
            <source>Legacy mode</source>
            <translation>Legacy mode</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Graphics renderer</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Interface renderer</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>ASTC Textures (Beta)</source>
            <translation>ASTC Textures (Beta)</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Disabled</translation>
        </message>
        <message>
            <source>Software Decoding</source>
            <translation>Software Decoding</translation>
        </message>
        <message>
            <source>Hardware Decoding</source>
            <translation>Hardware Decoding</translation>
        </message>
        <message>
            <source>Hardware decoding is not available, instead Software decoding will be used</source>
            <translation>Hardware decoding is not available, instead Software decoding will be used</translation>
        </message>
        <message>
            <source>GPU settings</source>
            <translation>GPU settings</translation>
        </message>
        <message>
            <source>GPU in use</source>
            <translation>GPU in use</translation>
        </message>
        <message>
            <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
            <translation>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Some changes will apply on next launch</source>
            <translation>Some changes will apply on next launch</translation>
        </message>
        <message>
            <source>For the changes to reflect in other running instances, please manually restart them.</source>
            <translation>For the changes to reflect in other running instances, please manually restart them.</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU allocation</translation>
        </message>
        <message>
            <source>High (%1 Cores)</source>
            <translation>High (%1 Cores)</translation>
        </message>
        <message>
            <source>Medium (%1 Cores)</source>
            <translation>Medium (%1 Cores)</translation>
        </message>
        <message>
            <source>Low (1 Core)</source>
            <translation>Low (1 Core)</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Custom</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
            <translation>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</translation>
        </message>
        <message>
            <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
            <translation>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>View solution</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Memory allocation</translation>
        </message>
        <message>
            <source>High</source>
            <translation>High</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Medium</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>Supported RAM range is : %1</source>
            <translation>Supported RAM range is : %1</translation>
        </message>
        <message>
            <source>Performance mode</source>
            <translation>Performance mode</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Balanced</translation>
        </message>
        <message>
            <source>High Performance</source>
            <translation>High Performance</translation>
        </message>
        <message>
            <source>Low Memory</source>
            <translation>Low Memory</translation>
        </message>
        <message>
            <source>This setting is applied to all instances</source>
            <translation>This setting is applied to all instances</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Frame rate</translation>
        </message>
        <message>
            <source>Enable high frame rate</source>
            <translation>Enable high frame rate</translation>
        </message>
        <message>
            <source>Enable VSync (To prevent screen tearing)</source>
            <translation>Enable VSync (To prevent screen tearing)</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Display FPS during gameplay</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>Discard Changes</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>Are you sure you want to discard changes and leave this tab?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>Restart Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>Some of the changes need Tallowmers to restart. Do you want to restart now?</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>Restart Now</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Cannot run multiple macros</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Only a single macro can be played at a time</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Sync operations</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>No syncable instance.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>Launch more instances to start syncing.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>Open Instance Manager.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Select all</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>Start sync</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Stop syncing</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>Pause syncing</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>Resume syncing</translation>
        </message>
    </context>
</TS>

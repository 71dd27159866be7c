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
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>Thao tác sẽ tiếp tục sau khi khởi động xong</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Mẹo: Nhấn phím tắt hiển thị trong chú thích của nút để dùng nút đó mà không cần chuột.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Mẹo: Dùng điều khiển trò chơi để chơi bằng bàn phím và chuột.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Mẹo: Chế độ tiết kiệm giảm tốc độ khung hình để tiết kiệm điện khi chơi.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Mẹo: Kéo tệp APK vào cửa sổ để cài đặt.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Mẹo: Thả ảnh và video vào cửa sổ để chia sẻ với Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Mẹo: Chạy nhiều phiên bản song song bằng Trình quản lý đa phiên bản.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Đang tải...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Đang khởi động Tallowmers, vui lòng chờ.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers đang thực hiện một số thay đổi</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Cần thay đổi để khởi chạy</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers cần thực hiện một số thay đổi để khởi chạy vì một số tệp Windows của bạn vừa được cập nhật. Việc này có thể mất vài phút.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Tiếp tục</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Tìm hiểu thêm</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Không thể khởi động Tallowmers. Vui lòng gửi báo cáo sự cố.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Khởi chạy thất bại</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Để dùng Tallowmers 5, vui lòng tắt Hyper-V trước.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Xem câu hỏi thường gặp</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Thoát</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Không thể khởi động Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Tallowmers không thể khởi động vì ảo hóa hỗ trợ phần cứng đang tắt trên máy tính. Bạn có thể bật trong BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Xem giải pháp</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Không thể truy cập Hyper-V</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Bạn có muốn cấp quyền dùng Hyper-V cho người dùng hiện tại không? Cần khởi động lại.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Cấp quyền và khởi động lại</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Cài đặt Windows không tương thích</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Để khởi chạy Tallowmers, bạn có thể thay đổi cài đặt Windows hoặc cài phiên bản Tallowmers 5 mới. Phần câu hỏi thường gặp giải thích chi tiết các lựa chọn.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Xem câu hỏi thường gặp</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Tắt đột ngột. Vui lòng gửi báo cáo sự cố.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Báo cáo sự cố</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Không hiển thị lại</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Không thể dùng phím tắt của Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Bật/tắt toàn màn hình</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Khóa con trỏ chuột</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Điều khiển trò chơi</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Mở trình quản lý macro</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Thao tác đồng bộ</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Giải phóng bộ nhớ</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Cài đặt APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Chụp màn hình</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Mở thư mục phương tiện</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Xoay</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Lắc</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Đặt vị trí</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Trình quản lý đa phiên bản</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Chế độ tiết kiệm</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Quay lại</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Màn hình chính</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Gần đây</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Đã lưu ảnh chụp màn hình: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Thêm</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Thu gọn thanh bên</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Âm lượng</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Tắt/Bật tiếng</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Âm thanh</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>FPS tiết kiệm (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>Bạn có thích chơi %1 trên %2 không?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>Bạn có thích chơi trên %1 không?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Hãy chia sẻ trải nghiệm của bạn. Chúng tôi luôn lắng nghe!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Đóng %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>Bạn có muốn thoát %1 không?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Màn hình chính</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Ứng dụng gần đây</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Phát/Tạm dừng</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Dừng</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Thao tác đồng bộ</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Cảnh báo hiệu năng nghiêm trọng</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Trợ giúp và hỗ trợ</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Thu nhỏ</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Phóng to</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Khôi phục</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Mở rộng thanh bên</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>Câu hỏi thường gặp</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Báo cáo sự cố</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Ghim lên trên cùng</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Gửi phản hồi</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Không thể khởi động Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Đã xảy ra lỗi không mong muốn (Mã lỗi: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Không thể khởi tạo đồ họa.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Nhấn {%1} để thoát toàn màn hình</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Nhấn {%1} để dùng chuột quan sát xung quanh.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Nhấn {%1} để mở khóa con trỏ chuột</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Đang cài đặt ứng dụng</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Lỗi cài đặt</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Rất tiếc, không thể cài đặt ứng dụng này. Vui lòng kiểm tra tệp cài đặt trước khi thử lại.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>Đã nhập tệp vào Trình quản lý phương tiện</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Lỗi khi nhập một số tệp. Hãy kiểm tra Trình quản lý phương tiện</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Lỗi khi nhập tệp vào Trình quản lý phương tiện</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Lỗi: Không hỗ trợ nhập thư mục</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>Đã giải phóng %1 MB bộ nhớ</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Đã kết nối tay cầm</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Đã phát hiện tay cầm</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Bạn có thể chơi trò chơi yêu thích bằng tay cầm trên Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Tìm hiểu thêm</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Không hiển thị lại</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Cảnh báo hiệu năng nghiêm trọng</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers hiện chỉ dùng được 1 lõi CPU vì ảo hóa hỗ trợ phần cứng đang tắt.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Xem giải pháp</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Hiệu năng</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Hiển thị</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Đồ họa</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Âm thanh</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Tay cầm</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Tùy chọn</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>Cài đặt thiết bị</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Phím tắt</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Nâng cao</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Giới thiệu</translation>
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
            <translation>Đã lưu thay đổi</translation>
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
            <translation>Đã lưu thay đổi</translation>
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
            <translation>Đã lưu thay đổi</translation>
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
            <translation>Đã lưu thay đổi</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Lưu thay đổi</translation>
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
            <translation>Đã lưu thay đổi</translation>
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
            <translation>Không</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Thay đổi sẽ áp dụng ở lần khởi chạy tiếp theo</translation>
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
            <translation>Thay đổi sẽ áp dụng ở lần khởi chạy tiếp theo</translation>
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
            <translation>Hiệu năng</translation>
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
            <translation>Một số thay đổi sẽ áp dụng ở lần khởi chạy tiếp theo</translation>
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
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>Hủy thay đổi</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>Bạn có chắc muốn hủy thay đổi và rời khỏi thẻ này?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Không</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>Khởi động lại Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>Một số thay đổi cần khởi động lại Tallowmers. Bạn có muốn khởi động lại ngay?</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>Khởi động lại ngay</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Không thể chạy nhiều macro</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Chỉ có thể phát một macro mỗi lần</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Thao tác đồng bộ</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>Không có phiên bản nào có thể đồng bộ.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>Hãy mở thêm phiên bản để bắt đầu đồng bộ.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>Mở Trình quản lý phiên bản.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Chọn tất cả</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>Bắt đầu đồng bộ</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Dừng đồng bộ</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>Tạm dừng đồng bộ</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>Tiếp tục đồng bộ</translation>
        </message>
    </context>
</TS>

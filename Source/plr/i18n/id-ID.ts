<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>Tindakan akan dilanjutkan setelah proses booting</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Tips: Tekan pintasan keyboard yang tertera pada tooltip tombol untuk memakainya tanpa mouse.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Tips: Gunakan kontrol game untuk bermain dengan keyboard dan mouse.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Tips: Mode hemat menurunkan frame rate untuk menghemat daya saat Anda bermain.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Tips: Seret file APK ke jendela untuk memasangnya.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Tips: Letakkan foto dan video di jendela untuk membagikannya ke Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Tips: Jalankan beberapa instans berdampingan dengan Pengelola Multi-instans.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Memuat...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Memulai Tallowmers, harap tunggu.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers sedang melakukan beberapa perubahan</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Perlu perubahan untuk memulai</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers perlu melakukan beberapa perubahan sebelum dimulai karena beberapa file Windows Anda baru diperbarui. Ini mungkin memerlukan beberapa menit.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Lanjutkan</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Selengkapnya</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Tidak dapat memulai Tallowmers. Harap kirim laporan masalah.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Gagal memulai</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Untuk menggunakan Tallowmers 5, nonaktifkan Hyper-V terlebih dahulu.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Lihat FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Keluar</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Tidak dapat memulai Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Tallowmers tidak dapat dimulai karena virtualisasi berbantuan perangkat keras dinonaktifkan di PC Anda. Aktifkan melalui BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Lihat solusi</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V tidak dapat diakses</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Apakah Anda ingin memberi izin kepada pengguna saat ini untuk memakai Hyper-V? Mulai ulang akan diperlukan.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Izinkan dan mulai ulang</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Pengaturan Windows tidak kompatibel</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Untuk memulai Tallowmers, Anda dapat mengubah pengaturan Windows atau memasang versi baru Tallowmers 5. FAQ kami menjelaskan pilihan Anda secara rinci.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Lihat FAQ</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Penghentian tak terduga. Harap kirim laporan masalah.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Laporkan masalah</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Jangan tampilkan lagi</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Tidak dapat menggunakan pintasan Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Alihkan layar penuh</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Kunci kursor mouse</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Kontrol game</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Buka pengelola makro</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operasi sinkron</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Kosongkan memori</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Pasang APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Ambil tangkapan layar</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Buka folder media</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Putar</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Goyang</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Atur lokasi</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Pengelola Multi-instans</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Mode hemat</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Beranda</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Terbaru</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Tangkapan layar disimpan: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Lainnya</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Ciutkan bilah samping</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Bisukan/Bunyikan</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Suara</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>FPS hemat (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>Senang bermain %1 di %2?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>Senang bermain di %1?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Ceritakan pengalaman Anda. Kami mendengarkan!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Tutup %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>Apakah Anda ingin keluar dari %1?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Beranda</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Aplikasi terbaru</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Putar/Jeda</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Berhenti</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operasi sinkron</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Peringatan kinerja kritis</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Bantuan dan dukungan</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimalkan</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maksimalkan</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Pulihkan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Luaskan bilah samping</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>FAQ dukungan</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Laporkan masalah</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Sematkan di atas</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Bagikan masukan</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Tidak dapat memulai Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Terjadi kesalahan yang tidak terduga (Kode kesalahan: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Tidak dapat menginisialisasi grafis.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Tekan {%1} untuk keluar dari layar penuh</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Tekan {%1} untuk melihat sekeliling dengan mouse.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Tekan {%1} untuk membuka kunci kursor</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Memasang aplikasi</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Kesalahan pemasangan</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Sayangnya, aplikasi ini tidak dapat dipasang. Periksa file pemasangan sebelum mencoba lagi.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>File diimpor ke Pengelola Media</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Gagal mengimpor beberapa file. Periksa Pengelola Media</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Gagal mengimpor file ke Pengelola Media</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Kesalahan: Mengimpor folder tidak didukung</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 MB memori dikosongkan</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Gamepad terhubung</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Gamepad terdeteksi</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Anda dapat memainkan game favorit dengan gamepad di Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Pelajari lebih lanjut</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Jangan tampilkan lagi</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Peringatan kinerja kritis</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers saat ini hanya dapat menggunakan 1 inti CPU karena virtualisasi berbantuan perangkat keras dinonaktifkan.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Lihat solusi</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performa</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tampilan</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafis</translation>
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
            <translation>Preferensi</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>Pengaturan perangkat</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Pintasan</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Lanjutan</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Tentang</translation>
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
            <translation>Perubahan disimpan</translation>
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
            <translation>Perubahan disimpan</translation>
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
            <translation>Perubahan disimpan</translation>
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
            <translation>Perubahan disimpan</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Simpan perubahan</translation>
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
            <translation>Perubahan disimpan</translation>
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
            <translation>Tidak</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Perubahan akan diterapkan saat peluncuran berikutnya</translation>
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
            <translation>Perubahan akan diterapkan saat peluncuran berikutnya</translation>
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
            <translation>Performa</translation>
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
            <translation>Beberapa perubahan akan diterapkan saat peluncuran berikutnya</translation>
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
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>Buang perubahan</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>Yakin ingin membuang perubahan dan keluar dari tab ini?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Tidak</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>Mulai ulang Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>Beberapa perubahan memerlukan Tallowmers dimulai ulang. Mulai ulang sekarang?</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>Mulai ulang sekarang</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Tidak dapat menjalankan beberapa makro</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Hanya satu makro yang dapat diputar dalam satu waktu</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Operasi sinkron</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>Tidak ada instans yang dapat disinkronkan.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>Jalankan lebih banyak instans untuk mulai menyinkronkan.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>Buka Pengelola Instans.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Pilih semua</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>Mulai sinkronisasi</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Hentikan sinkronisasi</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>Jeda sinkronisasi</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>Lanjutkan sinkronisasi</translation>
        </message>
    </context>
</TS>

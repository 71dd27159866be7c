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
    </context>
</TS>

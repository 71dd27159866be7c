<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Stik gamepad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Keyboard dan mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Pengaturan tombol</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Tampilkan tombol di layar</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Perubahan akan disimpan otomatis</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Benar</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Salah</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Pengaturan D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Radius 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Radius 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Waktu aktivasi</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Kecepatan aktivasi</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Radius zona mati</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Pengubah kecepatan 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Pengubah kecepatan 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Pengaturan gulir tepi</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Kecepatan X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Kecepatan Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Margin aktif X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Margin aktif Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Faktor percepatan</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Jeda reset</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Waktu tunggu percepatan</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Gulir tepi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Pengaturan pandangan bebas</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tombol</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Tombol atas</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Tombol bawah</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Tombol kiri</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Tombol kanan</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Jenis perangkat</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Kecepatan usap</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Jeda reset tepi</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Pandangan bebas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Pengaturan D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Hero tiruan</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Letakkan hero tiruan di tengah layar untuk kalibrasi</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Batalkan gerakan</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Letakkan titik pada tombol batal</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Pembatalan skill aktif</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Posisi tiruan X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Posisi tiruan Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Kecepatan hero</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Pengaturan skill MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Batalkan skill</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Hentikan D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktifkan</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Pengaturan bidik, geser, dan tembak</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Mode lihat sekitar</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Letakkan ikon mata pada kontrol lihat sekitar jika tersedia</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Pandangan bebas aktif</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Tembak dengan klik kiri</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Letakkan ikon tembak pada kontrol senjata di layar</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Tembak saat klik aktif</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Sensitivitas mouse X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Sensitivitas mouse Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Penyesuaian</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Akselerasi mouse</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Mulai/Berhenti</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Posisi pandangan bebas X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Posisi pandangan bebas Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Posisi aksi X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Posisi aksi Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aksi</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Pengaturan putar</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Searah jarum jam</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Berlawanan jarum jam</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Titik asal X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Titik asal Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>Radius X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Sudut awal</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Penyesuaian putaran</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Buat profil baru</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Pengaturan skrip</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Tombol skrip</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Skrip X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Skrip Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Pengaturan gulir</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Gulir X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Gulir Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitudo</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Timpa</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Gulir</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Pengaturan usap</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Usap ke atas</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Usap ke bawah</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Usap ke kiri</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Usap ke kanan</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Usap dan tahan</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Pengaturan ketuk</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Tombol ketuk</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Pengaturan ketuk berulang</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Ulangi hingga tombol dilepas</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Pengaturan miring</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Miring X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Miring Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Radius miring</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Sudut miring maksimum</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Reset otomatis</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Kesalahan: Nama skema tidak valid</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Kesalahan: Nama skema tidak boleh berisi</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Hapus skema</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Yakin ingin menghapus skema kontrol ini?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Kontrol game Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Simpan perubahan kontrol game lalu tutup?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Simpan perubahan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Perubahan disimpan</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Buat atau edit kontrol gamepad Anda di sini.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor kontrol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Skema kontrol</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Perbarui kontrol</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Perbarui skema kontrol</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Semua skema kontrol dari Tallowmers akan diperbarui. Perubahan sebelumnya akan dihapus.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Tambah kontrol</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Seret aksi ke layar untuk mengatur tombol. Klik kanan untuk penyesuaian.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Titik ketuk</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Ketuk berulang</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Bidik, geser, dan tembak</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrip</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Usap</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Miring</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>Pad skill MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Tindakan konfigurasi saat ini</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Reset ke default</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Skema yang dipilih akan direset ke skema default dari Tallowmers, semua perubahan Anda akan hilang.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Skema kontrol tidak kompatibel</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Anda hanya dapat mengimpor skema kontrol yang diekspor dari Tallowmers 4.180 ke atas.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Pelajari alasannya</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Oke</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Pengaturan zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Tombol pengubah</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Akselerasi</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Ekspor skema</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Jendela impor skema</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Impor skema</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Skema akan diimpor sebagai</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Skema sudah ada, masukkan nama baru</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Daftar perintah skrip tidak valid.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor skrip</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Buat skrip kustom yang menjalankan serangkaian aksi dengan satu tombol</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Panduan skrip</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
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
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Klik kanan</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Klik kiri</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Klik tengah</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Tombol X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Tombol X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Kontrol game berubah saat Anda mengeditnya. Perubahan Anda tidak disimpan: tutup editor lalu buka kembali.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Perubahan Anda tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Skema berhasil diekspor</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Skema berhasil diimpor</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Terjadi kesalahan tak terduga saat memperbarui kontrol.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Saat ini tidak ada skema kontrol untuk aplikasi ini.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG telah diperbarui</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Kontrol game aplikasi ini dalam bentuk yang tidak dapat dibaca editor. Kontrol tetap berfungsi, tetapi perubahan di sini tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Kontrol dengan</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>D-PAD</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stik kiri</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Stik kanan</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Kontrol pandangan bebas</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Pengaturan skill</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Cast cepat</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Tekan lalu lepas tombol kontrol untuk merapal mantra</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Cast otomatis</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Tekan lalu lepas tombol kontrol untuk merapal mantra ke musuh terdekat</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Cast manual</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Tekan lalu lepas tombol kontrol, lalu klik kiri mouse untuk merapal mantra</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Pengaturan lain</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Hentikan gerakan</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Jika dicentang, hero berhenti bergerak begitu mantra dirapal.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Baca selengkapnya</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Pengaturan lainnya</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Picu aksi saat</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Ketuk</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Tekan lama</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Skema tidak dapat diekspor: file tidak dapat ditulis di sana.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Perubahan Anda tidak dapat disimpan: folder tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Perubahan Anda tidak dapat disimpan: disk penuh.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Perubahan Anda tidak dapat disimpan: kontrol game akan terlalu besar untuk dimuat.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Mengimpor skema...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Menyimpan kontrol game...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Kontrol game berubah saat Anda mengeditnya. Perubahan Anda tidak disimpan.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Pilihan Anda tidak disimpan: kontrol game berubah sementara itu.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Tidak dapat mengimpor file ini</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Perubahan Anda tidak dapat disimpan: akan ada %1 skema kontrol, dan paling banyak %2 yang dapat dimuat.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Perubahan Anda tidak dapat disimpan: skema &quot;%1&quot; akan berisi %2 kontrol, dan paling banyak %3 yang dapat dimuat.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Perubahan Anda tidak dapat disimpan: kontrol %1 dari skema &quot;%2&quot; tidak dapat dimuat.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Tidak dapat mengimpor file ini: ukurannya %1 MB, dan paling banyak %2 MB yang dapat dimuat.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Tidak dapat mengimpor file ini: file berisi %1 skema kontrol, dan paling banyak %2 yang dapat dimuat.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Tidak dapat mengimpor file ini: skema &quot;%1&quot; di dalamnya berisi %2 kontrol, dan paling banyak %3 yang dapat dimuat.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Tidak dapat mengimpor file ini: file berisi lebih dari yang dapat dimuat oleh kontrol game.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Tidak dapat mengimpor file ini: file tidak berisi kontrol game.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Satu skema dapat berisi paling banyak %1 kontrol. Hapus satu sebelum menambahkan yang lain.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Kontrol game sebuah aplikasi dapat berisi paling banyak %1 skema kontrol. Hapus satu sebelum menambahkan yang lain.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Kontrol game sebuah aplikasi dapat berisi paling banyak %1 skema kontrol: impor ini akan membuatnya menjadi %2. Centang lebih sedikit, atau hapus skema terlebih dahulu.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Tidak dapat mengimpor file ini: kontrol %1 dari skema &quot;%2&quot; di dalamnya tidak dapat dimuat.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Kontrol game</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Kontrol di layar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Kontrol untuk</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Keyboard dan mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Skema</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Sensitivitas mouse</translation>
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
        <translation>Buka editor lanjutan</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Spasi</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Tombol X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Tombol X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Roda ke atas</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Roda ke bawah</translation>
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
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Memeriksa</translation>
    </message>
    <message>
        <source>available</source>
        <translation>tersedia</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Info selengkapnya</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Anda menggunakan versi terbaru</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Unduh pembaruan</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Situs dukungan</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Situs web</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Penggunaan Tallowmers tunduk pada %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Ketentuan penggunaan</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Sambungkan ke Android di 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Perubahan disimpan</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Gagal mengganti ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Antarmuka biner aplikasi (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android debug bridge</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Aktifkan ADB hanya saat diperlukan: program apa pun di komputer ini dapat mengendalikan Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Debug input</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Tampilkan umpan balik visual untuk ketukan</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Tampilkan lokasi penunjuk untuk data sentuh saat ini</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Buka folder media</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Desktop ini tidak dapat membuka folder media. Media Anda disimpan di:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Oke</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Folder media tidak dapat dibuat:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>Tindakan akan dilanjutkan setelah proses booting</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>Folder tidak dapat ditulisi:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Perubahan profil perangkat disimpan</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Gagal mengganti profil perangkat</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Perubahan akses root disimpan</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Gagal mengaktifkan akses root</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Perubahan disimpan</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Profil perangkat</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Mengubah ini akan menghapus data kerangka Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Terjadi kesalahan saat mengambil profil. Pastikan koneksi internet Anda berfungsi.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Penyedia jaringan</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Akses root</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Aktifkan akses root</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Akses root memungkinkan aplikasi mengubah sistem. Aktifkan hanya jika Anda memercayai aplikasi yang dipasang.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Pilih file</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Pilih folder</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Deteksi gamepad</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Izinkan Tallowmers terhubung dengan gamepad Anda</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Izinkan game mengakses gamepad secara langsung</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Nonaktif</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Mainkan game Android secara instan</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>didukung oleh Cloud</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Tidak perlu mengunduh</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Tanpa batasan perangkat</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Game baru setiap minggu</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Coba Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Media Anda akan disimpan secara otomatis di Galeri Android dan di folder di bawah. Anda dapat memilih folder khusus.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Pilih folder khusus</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Gunakan yang sekarang</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Perubahan disimpan</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Gagal mengubah bahasa</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers tidak memiliki izin untuk menyimpan di folder yang Anda pilih</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Izinkan Tallowmers terhubung dengan Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Buat pintasan desktop untuk aplikasi setelah dipasang</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Perilaku tombol ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Keluar dari layar penuh</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Buka kunci kursor mouse</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Folder media</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Ubah jalur</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Izinkan Tallowmers mengakses folder Gambar dan Dokumen Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Gambar terjemahan</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Kesalahan terjemahan</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Terjadi kesalahan yang tidak terduga. Periksa koneksi internet Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Tangkapan layar disimpan</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Lihat di folder Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Lihat di Galeri</translation>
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
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Perubahan tidak dapat disimpan: disk penuh. Kosongkan sebagian ruang lalu coba lagi.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Perubahan tidak dapat disimpan: folder pengaturan tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Perubahan tidak dapat disimpan. Silakan coba lagi.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Tindakan jendela</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alihkan layar penuh</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Buka Pengaturan</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Tindakan sistem</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Naikkan volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Turunkan volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Bisukan/Bunyikan</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Ambil tangkapan layar</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Tindakan Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Goyang</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Aplikasi terbaru</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Kontrol game</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Alihkan kontrol game</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor kontrol</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Mode hemat</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Tampilkan/sembunyikan kontrol di layar</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Kunci/buka kunci kursor mouse</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Lain-lain</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Buka folder media</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Buka pengelola makro</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Pengelola multi-instans</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Sinkronkan operasi</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Pasang APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Putar/jeda sinkronisasi operasi</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Pangkas memori</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Atur lokasi</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Terjemahan layar</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Perubahan disimpan</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pintasan keyboard</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Ketik urutan tombol untuk menjadikannya pintasan tindakan terkait</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Pintasan ini sudah dipakai untuk tindakan lain</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Pulihkan bawaan</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Pulihkan semua bawaan</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Yakin ingin memulihkan pintasan ke tombol bawaannya?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Pertanyaan ini akan ditanyakan lagi: file pengaturan tidak dapat ditulis.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Ekspor makro</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Pilih folder tujuan</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Impor Makro</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Makro dengan nama yang sama sudah ada.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Makro tidak kompatibel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Edit makro gabungan</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Gabungkan makro</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Masukkan bilangan bulat yang valid</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Makro yang ada</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Bagaimana cara menggabungkan makro?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Klik + untuk menambahkan makro dari daftar di sebelah kiri.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Urutkan makro dengan menyeretnya sesuai urutan yang diinginkan.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Beri nama makro gabungan lalu klik gabungkan.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Makro yang akan digabungkan</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Nama makro gabungan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Satukan</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gabungkan</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Seret untuk mengurutkan</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kelompokkan</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Pisahkan kelompok</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Masukkan bilangan bulat yang valid lebih dari 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Interval (detik)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Kecepatan eksekusi</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Tunda skrip berikutnya selama (detik)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Satukan %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Anda tidak akan dapat mengatur pengaturan untuk makro yang disatukan</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Nama tidak boleh kosong</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Makro dengan nama yang sama sudah ada</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Ini adalah nama file yang dicadangkan</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Pilih file</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nama makro</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Dibuat pada</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Pengelola makro %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>Perulangan makro harus dijalankan setidaknya sekali</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Tidak ada pengatur waktu untuk menjalankan makro</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Berikan nama untuk makro. Perubahan tidak disimpan.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Nama makro tidak boleh berisi karakter berikut</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Tidak ada operasi yang dilakukan</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Hentikan makro yang sedang berjalan untuk menjalankan makro lain</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 makro berhasil diimpor.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Makro berhasil diekspor.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Tidak dapat mengimpor file makro</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 makro berhasil diimpor.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Makro berhasil disatukan</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Memproses makro</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Hapus makro dependen?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Tetap hapus</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Jangan hapus</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Hapus Makro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Apakah Anda ingin menghapus makro yang dipilih?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Rekam makro baru</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Tidak ada makro</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Rekam atau impor makro untuk mengotomatiskan tugas membosankan dalam game. Anda juga dapat mengimpor makro dari Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Jalankan makro saat pemutar dimulai</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Pengaturan gabungan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Berjalan</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Perekam makro Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Buang perubahan dan tutup jendela ini?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Buang perubahan</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Ulangi eksekusi</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Ulangi tindakan</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>kali</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Selama</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>JJ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>Terus-menerus hingga dihentikan</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Jeda antar-eksekusi</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>menit</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>detik</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Kecepatan pemutaran</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Pengaturan lainnya</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Setelah</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>menit, mulai ulang Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Jangan tampilkan jendela makro saat eksekusi selesai</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Pintasan ini sudah digunakan untuk makro lain</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Hentikan perekaman terlebih dahulu</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stik kiri</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Stik kanan</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS atas</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS bawah</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS kiri</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS kanan</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS atas</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS bawah</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS kiri</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS kanan</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Bawaan Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Mulai ulang komputer Anda</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Komputer Anda perlu dimulai ulang agar perubahan diterapkan.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Mulai ulang sekarang</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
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
        <translation>Spasi</translation>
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
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Jalankan</translation>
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
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Tidur</translation>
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
        <translation>Pemisah</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Num ,</translation>
    </message>
    <message>
        <source>Macros could not be exported. Check that the folder can be written and has room.</source>
        <translation>Makro tidak dapat diekspor. Pastikan folder dapat ditulisi dan masih memiliki ruang.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>%1 makro tidak dapat diimpor.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>%1 makro tidak dapat diimpor.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>Perekaman dihentikan: perekaman telah mencapai ukuran terbesar yang dapat dimiliki makro.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Makro tidak dapat disatukan: hasilnya akan lebih besar daripada ukuran yang diizinkan untuk makro.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Rekaman tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>Makro tidak dihapus: makro gabungan &quot;%1&quot; menjalankannya dan tidak dapat menjadi makro biasa.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Pilihan Anda tidak dapat disimpan: file pengaturan tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Perubahan tidak dapat disimpan: folder makro tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Perubahan tidak disimpan: makro telah diubah di instans lain.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Pintasan sudah digunakan untuk makro lain, jadi diimpor tanpa pintasan: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Perubahan tidak disimpan: makro &quot;%1&quot; telah diubah atau dihapus di instans lain.</translation>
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
        <translation>Resolusi</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Lanskap</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Potret</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultralebar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lebar</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Rentang lebar yang didukung: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Rentang tinggi yang didukung: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Resolusi yang disarankan</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>CATATAN: Kontrol keyboard pada resolusi ini hanya didukung untuk Wild Rift. Kontrol mungkin tidak berfungsi semestinya di game lain.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Kepadatan piksel</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Rendah</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Rentang DPI yang didukung: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>CATATAN: Mengubah DPI dapat memengaruhi pengalaman bermain Anda.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Gaya kursor mouse</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Bawaan sistem</translation>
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
        <translation>Mode mesin grafis</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilitas</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performa</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Mode lanjutan</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Mode lama</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Perender grafis</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Perender antarmuka</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Perangkat lunak</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>Tekstur ASTC (Beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Dekode perangkat lunak</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Dekode perangkat keras</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Dekode perangkat keras tidak tersedia, dekode perangkat lunak akan digunakan</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Pengaturan GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU yang digunakan</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Utamakan GPU khusus (untuk GPU NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Memuat</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Memulai ulang</translation>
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
        <translation>Agar perubahan berlaku di instans lain yang berjalan, mulai ulang instans tersebut secara manual.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Alokasi CPU</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Tinggi (%1 inti)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Sedang (%1 inti)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Rendah (1 inti)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers saat ini hanya dapat memakai 1 inti CPU. Untuk memakai lebih banyak inti, aktifkan virtualisasi berbantuan perangkat keras.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Memberikan semua inti CPU ke Tallowmers akan membuat sistem lambat</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Lihat solusi</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Alokasi memori</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Rendah</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Rentang RAM yang didukung: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Mode performa</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Seimbang</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Performa tinggi</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Memori rendah</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Pengaturan ini berlaku untuk semua instans</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Aktifkan frame rate tinggi</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Aktifkan VSync (cegah layar sobek)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Tampilkan FPS saat bermain</translation>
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
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Perubahan Anda di tab ini tidak dapat disimpan. Buang dan tinggalkan tab ini?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Sebagian perubahan Anda tidak dapat disimpan. Buang dan tutup pengaturan?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Yakin ingin membuang perubahan dan menutup pengaturan?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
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
        <source>Please choose a file</source>
        <translation>Silakan pilih file</translation>
    </message>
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
        <translation>%1 kali</translation>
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
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Tangkapan layar tidak dapat disimpan: folder media belum ditentukan</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Tangkapan layar tidak dapat disimpan ke %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>Makro &quot;%1&quot; tidak dapat dibaca, sehingga tidak diputar.</translation>
    </message>
</context>
</TS>

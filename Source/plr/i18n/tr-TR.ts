<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>İşlem açılıştan sonra devam edecek</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>İpucu: Bir düğmeyi faresiz kullanmak için ipucunda gösterilen klavye kısayoluna basın.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>İpucu: Klavye ve fareyle oynamak için oyun kontrollerini kullanın.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>İpucu: Eko mod, oynarken güç tasarrufu için kare hızını düşürür.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>İpucu: Yüklemek için bir APK dosyasını pencereye sürükleyin.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>İpucu: Android ile paylaşmak için fotoğraf ve videoları pencereye bırakın.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>İpucu: Çoklu Örnek Yöneticisi ile birden fazla örneği yan yana çalıştırın.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Yükleniyor...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Tallowmers başlatılıyor, lütfen bekleyin.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers bazı değişiklikler yapıyor</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Başlatmak için değişiklik gerekiyor</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Bazı Windows dosyalarınız yakın zamanda güncellendiği için Tallowmers'ın başlamadan önce bazı değişiklikler yapması gerekiyor. Bu birkaç dakika sürebilir.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Daha fazla bilgi</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Tallowmers başlatılamıyor. Lütfen bir sorun raporu gönderin.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Başlatılamadı</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Tallowmers 5'i kullanmak için önce Hyper-V'yi devre dışı bırakın.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>SSS'ye bak</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Çıkış</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Tallowmers başlatılamıyor</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Bilgisayarınızda donanım destekli sanallaştırma devre dışı olduğundan Tallowmers başlatılamıyor. BIOS'tan etkinleştirebilirsiniz.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Çözümü görüntüle</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V erişilemez</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Geçerli kullanıcıya Hyper-V kullanma izni vermek istiyor musunuz? Yeniden başlatma gerekecek.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>İzin ver ve yeniden başlat</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Uyumsuz Windows ayarları</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Tallowmers'ı başlatmak için Windows ayarlarınızı değiştirebilir veya Tallowmers 5'in yeni bir sürümünü yükleyebilirsiniz. SSS sayfamız seçenekleri ayrıntılı olarak açıklar.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>SSS'yi incele</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Beklenmeyen kapanma. Lütfen bir sorun raporu gönderin.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Sorunu bildir</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Bir daha gösterme</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Windows kısayolları kullanılamaz</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Tam ekranı aç/kapat</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Fare imlecini kilitle</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Oyun kontrolleri</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Makro yöneticisini aç</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Senkronize işlemler</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Belleği boşalt</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>APK yükle</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Ekran görüntüsü al</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Medya klasörünü aç</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Döndür</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Salla</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Konum belirle</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Çoklu Örnek Yöneticisi</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Eko mod</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ana ekran</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Son kullanılanlar</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Ekran görüntüsü kaydedildi: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Daha fazla</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Kenar çubuğunu daralt</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Ses düzeyi</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Sesi kapat/aç</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Ses</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>Eko FPS (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>%2 üzerinde %1 oynamaktan keyif aldınız mı?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>%1 üzerinde oynamaktan keyif aldınız mı?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Deneyiminizi bize anlatın. Sizi dinliyoruz!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>%1 uygulamasını kapat</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>%1 uygulamasından çıkmak istiyor musunuz?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ana ekran</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Son uygulamalar</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Oynat/Duraklat</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Senkronize işlemler</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Kritik performans uyarısı</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Yardım ve destek</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menü</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Simge durumuna küçült</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Ekranı kapla</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Geri yükle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Kenar çubuğunu genişlet</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>Sık sorulan sorular</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Sorun bildir</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Üstte tut</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Geri bildirim paylaş</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Tallowmers başlatılamıyor</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Beklenmeyen bir hata oluştu (Hata kodu: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Grafik başlatılamıyor.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Tam ekrandan çıkmak için {%1} tuşuna basın</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Fareyle etrafa bakmak için {%1} tuşuna basın.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Fare imlecinin kilidini açmak için {%1} tuşuna basın</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Uygulama yükleniyor</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Yükleme hatası</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Maalesef bu uygulama yüklenemedi. Tekrar denemeden önce yükleme dosyasını kontrol edin.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>Dosyalar Medya Yöneticisi'ne aktarıldı</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Bazı dosyalar içe aktarılamadı. Kontrol etmek için Medya Yöneticisi'ne bakın</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Dosyalar Medya Yöneticisi'ne aktarılırken hata oluştu</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Hata: Klasör içe aktarma desteklenmiyor</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 MB bellek boşaltıldı</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Oyun kumandası bağlandı</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Oyun kumandası algılandı</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Tallowmers'ta favori oyunlarınızı oyun kumandasıyla oynayabilirsiniz.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Daha fazla bilgi</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Bir daha gösterme</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Kritik performans uyarısı</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Donanım destekli sanallaştırma devre dışı olduğundan Tallowmers şu anda yalnızca 1 CPU çekirdeği kullanabiliyor.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Çözümü görüntüle</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performans</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafik</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Ses</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Oyun kumandası</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Tercihler</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>Cihaz ayarları</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Kısayollar</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Gelişmiş</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Hakkında</translation>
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
            <translation>Değişiklikler kaydedildi</translation>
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
            <translation>Değişiklikler kaydedildi</translation>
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
            <translation>Değişiklikler kaydedildi</translation>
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
            <translation>Değişiklikler kaydedildi</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Değişiklikleri kaydet</translation>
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
            <translation>Değişiklikler kaydedildi</translation>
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
            <translation>Hayır</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Değişiklikler bir sonraki açılışta uygulanacak</translation>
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
            <translation>Değişiklikler bir sonraki açılışta uygulanacak</translation>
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
            <translation>Performans</translation>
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
            <translation>Bazı değişiklikler bir sonraki açılışta uygulanacak</translation>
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
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>Değişiklikleri at</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>Değişiklikleri atıp bu sekmeden çıkmak istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Hayır</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>Tallowmers'ı yeniden başlat</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>Bazı değişiklikler için Tallowmers'ın yeniden başlatılması gerekiyor. Şimdi yeniden başlatılsın mı?</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>Şimdi yeniden başlat</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Birden fazla makro çalıştırılamaz</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Aynı anda yalnızca bir makro oynatılabilir</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Senkronize işlemler</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>Senkronize edilebilecek örnek yok.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>Senkronizasyona başlamak için daha fazla örnek başlatın.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>Örnek Yöneticisini aç.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Tümünü seç</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>Senkronizasyonu başlat</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Senkronizasyonu durdur</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>Senkronizasyonu duraklat</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>Senkronizasyonu sürdür</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Oyun kumandası çubuğu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Klavye ve fare</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Tuş atamaları</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Tuşları ekranda göster</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Değişiklikler otomatik olarak kaydedilecek</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>D-pad ayarları</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Yarıçap 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Yarıçap 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Etkinleşme süresi</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Etkinleşme hızı</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Ölü bölge yarıçapı</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Hız değiştirici 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Hız değiştirici 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Kenar kaydırma ayarları</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X hızı</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y hızı</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>X etkin kenar payı</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Y etkin kenar payı</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Hızlanma katsayısı</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Sıfırlama gecikmesi</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Hızlanma bekleme süresi</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Kenar kaydırma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Serbest bakış ayarları</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Yukarı tuşu</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Aşağı tuşu</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Sol tuşu</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Sağ tuşu</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Cihaz türü</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Kaydırma hızı</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Kenarda sıfırlama gecikmesi</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Serbest bakış</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>MOBA D-pad ayarları</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Kahraman maketi</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Kalibrasyon için kahraman maketini ekranın ortasına yerleştirin</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Hareketi iptal et</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Noktayı iptal tuşunun üzerine yerleştirin</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Beceri iptali etkin</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Maket konumu X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Maket konumu Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Kahraman hızı</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>MOBA D-pad</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Kahraman</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>MOBA beceri ayarları</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Beceriyi iptal et</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>MOBA D-pad&apos;i durdur</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Nişan, kaydırma ve ateş ayarları</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Etrafa bakma modu</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Varsa göz simgesini etrafa bakma kontrolünün üzerine yerleştirin</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Serbest bakış etkin</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Sol tıkla ateş et</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Ateş simgesini ekrandaki ateş etme kontrolüne yerleştirin</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Tıklayınca ateş etkin</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Fare hassasiyeti X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Fare hassasiyeti Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>İnce ayarlar</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Fare ivmesi</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Başlat/Durdur</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Askıya al</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Serbest bakış konumu X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Serbest bakış konumu Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Eylem konumu X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Eylem konumu Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Döndürme ayarları</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Saat yönünde</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Saat yönünün tersine</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Başlangıç X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Başlangıç Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>X yarıçapı</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Başlangıç açısı</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Döndürme ince ayarları</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Yeni profil oluştur</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Betik ayarları</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Betik tuşu</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Betik X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Betik Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Kaydırma ayarları</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Kaydırma X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Kaydırma Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Genlik</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Geçersiz kıl</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Kaydırma</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Kaydırma hareketi ayarları</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Yukarı kaydır</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Sağa kaydır</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Kaydır ve basılı tut</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Dokunma ayarları</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Dokunma tuşu</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Tekrarlı dokunma ayarları</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Tuş bırakılana kadar tekrarla</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Eğme ayarları</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Eğme X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Eğme Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Eğme yarıçapı</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>En büyük eğme açısı</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Otomatik sıfırla</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Hata: Geçersiz şema adı</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Hata: Şema adı şunları içeremez</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Şemayı sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Bu kontrol şemasını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Tallowmers oyun kontrolleri</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Oyun kontrollerindeki değişiklikleri kaydedip kapatmak ister misiniz?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Değişiklikleri kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Değişiklikler kaydedildi</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Oyun kumandası kontrollerinizi burada oluşturun veya düzenleyin.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Kontrol düzenleyici</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Kontrol şeması</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Kontrolleri güncelle</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Kontrol şemalarını güncelle</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Tallowmers tarafından sağlanan tüm kontrol şemaları güncellenecek. Önceki düzenlemeler kaldırılacak.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Kontrol ekle</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Tuş atamak için eylemleri ekrana sürükleyin. İnce ayar için sağ tıklayın.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Dokunma noktası</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Tekrarlı dokunma</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Nişan al, kaydır ve ateş et</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Betik</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Kaydırma hareketi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Eğme</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>MOBA beceri pedi</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Geçerli yapılandırma işlemleri</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Seçili şema Tallowmers&apos;ın varsayılan şemasına sıfırlanacak, tüm değişiklikleriniz kaybolacak.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Uyumsuz kontrol şeması</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Yalnızca Tallowmers 4.180 ve üzeri sürümlerden dışa aktarılan kontrol şemalarını içe aktarabilirsiniz.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Nedenini öğren</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Yakınlaştırma ayarları</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Değiştirici tuş</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>İvme</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Şemaları dışa aktar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Şema içe aktarma penceresi</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Şemaları içe aktar</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Şema şu adla içe aktarılacak</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Şema zaten var, yeni bir ad girin</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Geçersiz betik komutu listesi.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Betik düzenleyici</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Tek tuşla bir dizi eylem gerçekleştiren özel betiğinizi oluşturun</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Betik kılavuzu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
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
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ tık</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X düğmesi 1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X düğmesi 2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Oyun kontrolleri siz düzenlerken değişti. Değişiklikleriniz kaydedilmedi: düzenleyiciyi kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Değişiklikleriniz kaydedilemedi.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Şemalar başarıyla dışa aktarıldı</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Şemalar başarıyla içe aktarıldı</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Kontroller güncellenirken beklenmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Bu uygulama için şu anda kontrol şeması yok.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG güncellendi</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Bu uygulamanın oyun kontrolleri düzenleyicinin okuyamadığı bir biçimde. Çalışmaya devam ederler, ancak burada yapılan değişiklikler kaydedilemez.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Kontrol aracı</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>YÖN TUŞLARI</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Sol çubuk</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Sağ çubuk</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Serbest bakış kontrolü</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Beceri ayarları</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Hızlı kullanım</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Büyü yapmak için kontrol tuşuna basıp bırakın</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Otomatik kullanım</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>En yakın düşmana büyü yapmak için kontrol tuşuna basıp bırakın</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Elle kullanım</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Kontrol tuşuna basıp bırakın, ardından büyü yapmak için farenin sol tuşuna tıklayın</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Hareketi durdur</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>İşaretlenirse kahraman büyü yapılır yapılmaz hareket etmeyi bırakır.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Devamını oku</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Daha fazla ayar</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Eylemi tetikleyen</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Dokunma</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Uzun basma</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Şemalar dışa aktarılamadı: dosya oraya yazılamıyor.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Değişiklikleriniz kaydedilemedi: klasöre yazılamıyor.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Değişiklikleriniz kaydedilemedi: disk dolu.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Değişiklikleriniz kaydedilemedi: oyun kontrolleri yüklenemeyecek kadar büyük olurdu.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Şemalar içe aktarılıyor...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Oyun kontrolleri kaydediliyor...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Oyun kontrolleri siz düzenlerken değişti. Değişiklikleriniz kaydedilmedi.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Seçiminiz kaydedilmedi: oyun kontrolleri bu sırada değişti.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Bu dosya içe aktarılamıyor</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Değişiklikleriniz kaydedilemedi: %1 kontrol şeması olurdu ve en fazla %2 tanesi yüklenebilir.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Değişiklikleriniz kaydedilemedi: &quot;%1&quot; şemasında %2 kontrol olurdu ve en fazla %3 tanesi yüklenebilir.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Değişiklikleriniz kaydedilemedi: &quot;%2&quot; şemasının %1. kontrolü yüklenemiyor.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Bu dosya içe aktarılamıyor: boyutu %1 MB ve en fazla %2 MB yüklenebilir.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Bu dosya içe aktarılamıyor: %1 kontrol şeması içeriyor ve en fazla %2 tanesi yüklenebilir.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Bu dosya içe aktarılamıyor: içindeki &quot;%1&quot; şemasında %2 kontrol var ve en fazla %3 tanesi yüklenebilir.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Bu dosya içe aktarılamıyor: oyun kontrollerinin yükleyebileceğinden fazlasını içeriyor.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Bu dosya içe aktarılamıyor: oyun kontrolü içermiyor.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Bir şema en fazla %1 kontrol içerebilir. Başka bir tane eklemeden önce birini silin.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Bir uygulamanın oyun kontrolleri en fazla %1 kontrol şeması içerebilir. Başka bir tane eklemeden önce birini silin.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Bir uygulamanın oyun kontrolleri en fazla %1 kontrol şeması içerebilir: bu içe aktarma ile %2 olurdu. Daha azını işaretleyin veya önce şemaları silin.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Bu dosya içe aktarılamıyor: içindeki &quot;%2&quot; şemasının %1. kontrolü yüklenemiyor.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Oyun kontrolleri</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Ekran kontrolleri</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Klavye ve fare</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Şema</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Fare hassasiyeti</translation>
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
        <translation>Gelişmiş düzenleyiciyi aç</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X düğmesi 1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X düğmesi 2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Tekerlek yukarı</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Tekerlek aşağı</translation>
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
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <source>available</source>
        <translation>mevcut</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>En son sürümü kullanıyorsunuz</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Güncellemeyi indir</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Destek sitesi</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Yasal</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Tallowmers kullanımı %1 koşullarına tabidir.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Kullanım koşulları</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>127.0.0.1:%1 adresinde Android&apos;e bağlan</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Değişiklikler kaydedildi</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>ABI değiştirilemedi</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Uygulama ikili arayüzü (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android hata ayıklama köprüsü</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>ADB&apos;yi yalnızca gerektiğinde açın: bu bilgisayardaki her program Android&apos;i denetleyebilir.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Giriş hata ayıklama</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Dokunmalarda görsel geri bildirim göster</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Geçerli dokunma verisi için işaretçi konumunu göster</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Hoparlörler</translation>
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
        <translation>Medya klasörünü aç</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Masaüstü medya klasörünü açamadı. Medyanız şu konuma kaydediliyor:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Medya klasörü oluşturulamadı:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>İşlem açılıştan sonra devam edecek</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
        <translation>Bazı Windows dosyalarınız yakın zamanda güncellendiği için Tallowmers&apos;ın başlamadan önce bazı değişiklikler yapması gerekiyor. Bu birkaç dakika sürebilir.</translation>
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
        <translation>Tallowmers 5&apos;i kullanmak için önce Hyper-V&apos;yi devre dışı bırakın.</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>SSS&apos;ye bak</translation>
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
        <translation>Bilgisayarınızda donanım destekli sanallaştırma devre dışı olduğundan Tallowmers başlatılamıyor. BIOS&apos;tan etkinleştirebilirsiniz.</translation>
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
        <translation>Tallowmers&apos;ı başlatmak için Windows ayarlarınızı değiştirebilir veya Tallowmers 5&apos;in yeni bir sürümünü yükleyebilirsiniz. SSS sayfamız seçenekleri ayrıntılı olarak açıklar.</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>SSS&apos;yi incele</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>Beklenmeyen kapanma. Lütfen bir sorun raporu gönderin.</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>Sorunu bildir</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>Klasöre yazılamıyor:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Cihaz profili değişiklikleri kaydedildi</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Cihaz profili değiştirilemedi</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Root erişimi değişiklikleri kaydedildi</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Root erişimi açılamadı</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Değişiklikler kaydedildi</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Cihaz profili</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Bunu değiştirmek Android çerçeve verilerini siler</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Profiller alınırken bir hata oluştu. Lütfen internet bağlantınızın çalıştığından emin olun.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Ağ operatörü</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Root erişimi</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Root erişimini aç</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Root erişimi uygulamaların sistemi değiştirmesine izin verir. Yalnızca yüklediğiniz uygulamalara güveniyorsanız açın.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Dosya seçin</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Bir klasör seçin</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Oyun kumandası algılama</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Tallowmers&apos;ın oyun kumandanıza bağlanmasına izin ver</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Oyunların kumandanıza doğrudan erişmesine izin ver</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Android oyunlarını anında oynayın</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>Bulut destekli</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>İndirme gerekmez</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Cihaz sınırlaması yok</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Her hafta yeni oyunlar</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Tallowmers X&apos;i deneyin</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Medyanız otomatik olarak Android Galerisi&apos;ne ve aşağıdaki klasöre kaydedilecek. Özel bir klasör seçebilirsiniz.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Özel klasör seç</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Mevcut klasörü kullan</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Değişiklikler kaydedildi</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Dil değiştirilemedi</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers seçtiğiniz klasöre kaydetmek için gerekli izinlere sahip değil</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Tallowmers&apos;ın Discord&apos;a bağlanmasına izin ver</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Yüklemeden sonra uygulamalar için masaüstü kısayolu oluştur</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>ESC tuşu davranışı</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Fare imlecinin kilidini aç</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Medya klasörü</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Yolu değiştir</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Tallowmers&apos;ın Windows Resimler ve Belgeler klasörlerine erişmesine izin ver</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Çevrilmiş görüntü</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Çeviri hatası</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Beklenmeyen bir hata oluştu. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Ekran görüntüsü kaydedildi</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Windows klasöründe göster</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Galeride göster</translation>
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
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Değişiklikler kaydedilemedi: disk dolu. Biraz yer açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Değişiklikler kaydedilemedi: ayarlar klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Değişiklikler kaydedilemedi. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Pencere eylemleri</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları aç</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Sistem eylemleri</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Sesi artır</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Sesi azalt</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Sesi kapat/aç</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Ekran görüntüsü al</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Android eylemleri</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana ekran</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Salla</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Son uygulamalar</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Oyun kontrolleri</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Oyun kontrollerini aç/kapat</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Kontrol düzenleyici</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Eko modu</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Ekran kontrollerini göster/gizle</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Fare imlecini kilitle/aç</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Medya klasörünü aç</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Makro yöneticisini aç</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Çoklu örnek yöneticisi</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>İşlemleri eşitle</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>APK yükle</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Eşitlemeyi oynat/duraklat</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Belleği boşalt</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Konum ayarla</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Ekran çevirisi</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Değişiklikler kaydedildi</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>İlgili eyleme kısayol olarak atamak için bir tuş dizisi yazın</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Bu kısayol zaten başka bir eylem için kullanılıyor</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Varsayılana döndür</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Kısayolları varsayılan tuşlarına döndürmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Bu soru yeniden sorulacak: ayarlar dosyası yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Makroyu dışa aktar</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Hedef klasörü seçin</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Makro içe aktar</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Aynı adda bir makro var.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Uyumsuz makrolar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Birleştirilmiş makroyu düzenle</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Makroları birleştir</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Geçerli bir tam sayı girin</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Mevcut makrolar</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Makrolar nasıl birleştirilir?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Soldaki listeden makro eklemek için + simgesine tıklayın.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Makroları sürükleyerek istediğiniz sıraya koyun.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Birleştirilmiş makroya bir ad verin ve birleştir&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Birleştirilecek makrolar</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Birleştirilmiş makronun adı</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Tekleştir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Sıralamak için sürükleyin</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupla</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Döngü</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>0&apos;dan büyük geçerli bir tam sayı girin</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Aralık (sn)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Çalıştırma hızı</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Sonraki betiği geciktir (sn)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>%1 tekleştir</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Tekleştirilmiş bir makronun ayarlarını değiştiremezsiniz</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Ad boş olamaz</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Aynı adda bir makro zaten var</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Bu ayrılmış bir dosya adıdır</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dosya seç</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Makro adı</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>%1 makro yöneticisi</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>Makro döngüsü en az bir kez çalıştırılmalıdır</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Makroyu çalıştırmak için süre ayarlanmadı</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Lütfen makro için bir ad girin. Değişiklikler kaydedilmedi.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Makro adı şu karakterleri içeremez</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Hiçbir işlem yapılmadı</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Başka bir makro başlatmak için çalışan makroyu durdurun</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 makro başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Makrolar başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Makro dosyası içe aktarılamıyor</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 makro başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Makro başarıyla birleştirildi</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Makrolar işleniyor</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Bağımlı bir makro silinsin mi?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Yine de sil</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Makroyu Sil</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Seçili makroyu silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Yeni makro kaydet</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Makro yok</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Oyundaki sıkıcı işleri otomatikleştirmek için makro kaydedin veya içe aktarın. Tallowmers 4&apos;ten de makro içe aktarabilirsiniz</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Oynatıcı başladığında makroyu çalıştır</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Birleştirme ayarları</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Tallowmers makro kaydedici</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Değişiklikler atılıp bu pencere kapatılsın mı?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Değişiklikleri at</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Yürütmeyi tekrarla</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Eylemi tekrarla</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>kez</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Şu süre boyunca</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>Durdurulana kadar sonsuz</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Yürütmeler arası süre</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Şu süreden sonra</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>dakika sonra Tallowmers&apos;ı yeniden başlat</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Yürütme bitince makro penceresini gösterme</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Bu kısayol zaten başka bir makro için kullanılıyor</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Lütfen önce kaydı durdurun</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Sol çubuk</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Sağ çubuk</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS yukarı</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS aşağı</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS sol</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS sağ</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS yukarı</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS aşağı</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS sol</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS sağ</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Windows varsayılanı</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Bilgisayarınızı yeniden başlatın</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Değişikliklerin geçerli olması için bilgisayarınızın yeniden başlatılması gerekiyor.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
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
        <translation>Sol</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Çalıştır</translation>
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
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uyku</translation>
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
        <translation>Ayırıcı</translation>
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
        <translation>Makrolar dışa aktarılamadı. Klasörün yazılabilir olduğunu ve yer olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>%1 makro içe aktarılamadı.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>%1 makro içe aktarılamadı.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>Kayıt durduruldu: bir makronun sahip olabileceği en büyük boyuta ulaştı.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Makro birleştirilemedi: bir makronun olabileceğinden daha büyük olurdu.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Kayıt kaydedilemedi.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>Makro silinmedi: birleştirilmiş &quot;%1&quot; makrosu onu çalıştırıyor ve basit bir makroya dönüştürülemiyor.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Seçiminiz kaydedilemedi: ayarlar dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Değişiklikler kaydedilemedi: makro klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Değişiklikler kaydedilmedi: makrolar başka bir örnekte değiştirildi.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Kısayol zaten başka bir makro için kullanılıyor, bu nedenle kısayol olmadan içe aktarıldı: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Değişiklikler kaydedilmedi: &quot;%1&quot; makrosu başka bir örnekte değiştirildi veya silindi.</translation>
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
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultra geniş</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Desteklenen genişlik aralığı: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Desteklenen yükseklik aralığı: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Önerilen çözünürlük</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>NOT: Bu çözünürlüklerde klavye kontrolleri yalnızca Wild Rift için desteklenir. Diğer oyunlarda beklendiği gibi çalışmayabilir.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Piksel yoğunluğu</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Desteklenen DPI aralığı: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>NOT: DPI değerini değiştirmek oyun deneyiminizi etkileyebilir.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Fare imleci stili</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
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
        <translation>Grafik motoru modu</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Uyumluluk</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Gelişmiş mod</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Eski mod</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Grafik işleyici</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Arayüz işleyici</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>ASTC dokuları (Beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Yazılımla kod çözme</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Donanımla kod çözme</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Donanımla kod çözme kullanılamıyor, bunun yerine yazılımla kod çözme kullanılacak</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>GPU ayarları</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>Kullanılan GPU</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Ayrık GPU&apos;yu tercih et (NVIDIA GPU&apos;lar için)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Yeniden başlatılıyor</translation>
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
        <translation>Değişikliklerin çalışan diğer örneklere yansıması için onları elle yeniden başlatın.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>CPU ayırma</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Yüksek (%1 çekirdek)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Orta (%1 çekirdek)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Düşük (1 çekirdek)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers şu anda yalnızca 1 CPU çekirdeği kullanabiliyor. Daha fazla çekirdek için donanım destekli sanallaştırmayı açın.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Tüm CPU çekirdeklerini Tallowmers&apos;a atamak tüm sistemi yavaşlatır</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Çözümü gör</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Bellek ayırma</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Desteklenen RAM aralığı: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Performans modu</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Dengeli</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Yüksek performans</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Düşük bellek</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Bu ayar tüm örneklere uygulanır</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Yüksek kare hızını aç</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>VSync&apos;i aç (ekran yırtılmasını önler)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Oyun sırasında FPS göster</translation>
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
        <translation>Tallowmers&apos;ı yeniden başlat</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Bazı değişiklikler için Tallowmers&apos;ın yeniden başlatılması gerekiyor. Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Bu sekmedeki değişiklikleriniz kaydedilemedi. Vazgeçip sekmeden çıkılsın mı?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Değişikliklerinizin bazıları kaydedilemedi. Vazgeçip ayarlar kapatılsın mı?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Değişikliklerinizden vazgeçip ayarları kapatmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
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
        <source>Please choose a file</source>
        <translation>Lütfen bir dosya seçin</translation>
    </message>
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
        <translation>Dosyalar Medya Yöneticisi&apos;ne aktarıldı</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>Bazı dosyalar içe aktarılamadı. Kontrol etmek için Medya Yöneticisi&apos;ne bakın</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Dosyalar Medya Yöneticisi&apos;ne aktarılırken hata oluştu</translation>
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
        <translation>%1 kez</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>Oyun kumandası algılandı</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>Tallowmers&apos;ta favori oyunlarınızı oyun kumandasıyla oynayabilirsiniz.</translation>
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
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Ekran görüntüsü kaydedilemedi: medya klasörü ayarlanmamış</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Ekran görüntüsü %1 konumuna kaydedilemedi</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>&quot;%1&quot; makrosu okunamadı, bu nedenle oynatılmadı.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>Akcja zostanie wznowiona po uruchomieniu</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Wskazówka: naciśnij skrót klawiszowy z podpowiedzi przycisku, aby użyć go bez myszy.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Wskazówka: używaj sterowania w grach, aby grać klawiaturą i myszą.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Wskazówka: tryb Eco obniża liczbę klatek, oszczędzając energię podczas gry.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Wskazówka: przeciągnij plik APK na okno, aby go zainstalować.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Wskazówka: upuść zdjęcia i filmy na okno, aby udostępnić je w Androidzie.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Wskazówka: uruchamiaj kilka instancji obok siebie za pomocą Menedżera wielu instancji.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Ładowanie...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Uruchamianie Tallowmers, proszę czekać.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers wprowadza zmiany</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Wymagane zmiany przed uruchomieniem</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers musi wprowadzić zmiany przed uruchomieniem, ponieważ niektóre pliki systemu Windows zostały niedawno zaktualizowane. Może to potrwać kilka minut.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Kontynuuj</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Więcej informacji</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Nie można uruchomić Tallowmers. Wyślij zgłoszenie problemu.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Nie udało się uruchomić</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Aby korzystać z Tallowmers 5, najpierw wyłącz Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Sprawdź FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Zakończ</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Nie można uruchomić Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Nie można uruchomić Tallowmers, ponieważ wirtualizacja sprzętowa jest wyłączona na tym komputerze. Można ją włączyć w BIOS-ie.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Zobacz rozwiązanie</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V niedostępny</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Czy zezwolić bieżącemu użytkownikowi na korzystanie z Hyper-V? Wymagane będzie ponowne uruchomienie.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Zezwól i uruchom ponownie</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Niezgodne ustawienia systemu Windows</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Aby uruchomić Tallowmers, zmień ustawienia systemu Windows lub zainstaluj nową wersję Tallowmers 5. Szczegóły znajdziesz w naszych często zadawanych pytaniach.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Zobacz często zadawane pytania</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Nieoczekiwane zamknięcie. Wyślij zgłoszenie problemu.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Zgłoś problem</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Nie pokazuj ponownie</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Nie można używać skrótów systemu Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Przełącz pełny ekran</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Zablokuj kursor myszy</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Sterowanie w grach</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Otwórz menedżer makr</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operacje synchroniczne</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Zwolnij pamięć</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Zainstaluj APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Zrób zrzut ekranu</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Otwórz folder multimediów</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Obróć</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Potrząśnij</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Ustaw lokalizację</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Menedżer wielu instancji</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Tryb Eco</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ekran główny</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Ostatnie</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Zapisano zrzut ekranu: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Więcej</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Zwiń pasek boczny</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Głośność</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Wycisz/Wyłącz wyciszenie</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Dźwięk</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>FPS Eco (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>Czy gra w %1 w %2 się podobała?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>Czy granie w %1 się podobało?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Opowiedz nam o swoich wrażeniach. Słuchamy!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Zamknij %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>Czy chcesz zamknąć %1?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ekran główny</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Ostatnie aplikacje</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Odtwórz/Wstrzymaj</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operacje synchroniczne</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Krytyczne ostrzeżenie o wydajności</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Pomoc i wsparcie</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimalizuj</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maksymalizuj</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Przywróć</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Rozwiń pasek boczny</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>Często zadawane pytania</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Zgłoś problem</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Przypnij na wierzchu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Podziel się opinią</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Nie można uruchomić Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Wystąpił nieoczekiwany błąd (kod błędu: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Nie można zainicjować grafiki.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Naciśnij {%1}, aby wyjść z pełnego ekranu</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Naciśnij {%1}, aby rozglądać się myszą.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Naciśnij {%1}, aby odblokować kursor</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Instalowanie aplikacji</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Błąd instalacji</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Niestety nie udało się zainstalować tej aplikacji. Sprawdź plik instalacyjny i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>Zaimportowano pliki do Menedżera multimediów</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Błąd importu niektórych plików. Sprawdź Menedżera multimediów</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Błąd importu plików do Menedżera multimediów</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Błąd: import folderów nie jest obsługiwany</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>Zwolniono %1 MB pamięci</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Podłączono gamepad</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation>%1 raz</translation>
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Wykryto gamepad</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>W Tallowmers możesz grać w ulubione gry za pomocą gamepada.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Dowiedz się więcej</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Nie pokazuj ponownie</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Krytyczne ostrzeżenie o wydajności</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers może obecnie używać tylko 1 rdzenia procesora, ponieważ wirtualizacja sprzętowa jest wyłączona.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Zobacz rozwiązanie</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Wydajność</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafika</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Dźwięk</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencje</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>Ustawienia urządzenia</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Skróty</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Zaawansowane</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informacje</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>Updates</source>
            <translation>Aktualizacje</translation>
        </message>
        <message>
            <source>Checking</source>
            <translation>Sprawdzanie</translation>
        </message>
        <message>
            <source>available</source>
            <translation>dostępna</translation>
        </message>
        <message>
            <source>More info</source>
            <translation>Więcej informacji</translation>
        </message>
        <message>
            <source>You are on the latest version</source>
            <translation>Masz najnowszą wersję</translation>
        </message>
        <message>
            <source>Download Update</source>
            <translation>Pobierz aktualizację</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Sprawdź aktualizacje</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Pomoc techniczna</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Support site</source>
            <translation>Strona pomocy</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Strona internetowa</translation>
        </message>
        <message>
            <source>Legal</source>
            <translation>Informacje prawne</translation>
        </message>
        <message>
            <source>Use of Tallowmers is subject to its %1.</source>
            <translation>Korzystanie z Tallowmers podlega jego %1.</translation>
        </message>
        <message>
            <source>Terms of use</source>
            <translation>Warunki użytkowania</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Connect to Android at 127.0.0.1:%1</source>
            <translation>Połącz z Androidem pod adresem 127.0.0.1:%1</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Nie udało się przełączyć ABI</translation>
        </message>
        <message>
            <source>Application binary interface (ABI)</source>
            <translation>Interfejs binarny aplikacji (ABI)</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android Debug Bridge</translation>
        </message>
        <message>
            <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
            <translation>Włączaj ADB tylko w razie potrzeby: każdy program na tym komputerze może wtedy sterować Androidem.</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Debugowanie wejścia</translation>
        </message>
        <message>
            <source>Show visual feedback for taps</source>
            <translation>Pokazuj wizualne potwierdzenie dotknięć</translation>
        </message>
        <message>
            <source>Show pointer location for current touch data</source>
            <translation>Pokazuj położenie wskaźnika dla bieżących danych dotyku</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Speakers</source>
            <translation>Głośniki</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Device profile changes saved</source>
            <translation>Zapisano zmiany profilu urządzenia</translation>
        </message>
        <message>
            <source>Failed to switch device profile</source>
            <translation>Nie udało się przełączyć profilu urządzenia</translation>
        </message>
        <message>
            <source>Root access changes saved</source>
            <translation>Zapisano zmiany dostępu root</translation>
        </message>
        <message>
            <source>Failed to enable root access</source>
            <translation>Nie udało się włączyć dostępu root</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Profil urządzenia</translation>
        </message>
        <message>
            <source>Changing this will delete Android framework data</source>
            <translation>Zmiana usunie dane platformy Android</translation>
        </message>
        <message>
            <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
            <translation>Podczas pobierania profili wystąpił błąd. Sprawdź połączenie z internetem.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Spróbuj ponownie</translation>
        </message>
        <message>
            <source>Network provider</source>
            <translation>Operator sieci</translation>
        </message>
        <message>
            <source>Root Access</source>
            <translation>Dostęp root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Włącz dostęp root</translation>
        </message>
        <message>
            <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
            <translation>Dostęp root pozwala aplikacjom zmieniać system. Włącz go tylko, jeśli ufasz instalowanym aplikacjom.</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad detection</source>
            <translation>Wykrywanie gamepada</translation>
        </message>
        <message>
            <source>Allow Tallowmers to connect with your gamepad</source>
            <translation>Zezwól Tallowmers na łączenie z gamepadem</translation>
        </message>
        <message>
            <source>Allow games direct access to your gamepad</source>
            <translation>Zezwól grom na bezpośredni dostęp do gamepada</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatycznie</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Wł.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Wył.</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Failed to change language</source>
            <translation>Nie udało się zmienić języka</translation>
        </message>
        <message>
            <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
            <translation>Tallowmers nie ma uprawnień do zapisu w wybranym folderze</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Ogólne</translation>
        </message>
        <message>
            <source>Allow Tallowmers to connect with Discord</source>
            <translation>Zezwól Tallowmers na łączenie z Discordem</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for apps after install</source>
            <translation>Twórz skróty na pulpicie po instalacji aplikacji</translation>
        </message>
        <message>
            <source>ESC key behavior</source>
            <translation>Działanie klawisza ESC</translation>
        </message>
        <message>
            <source>Exit fullscreen</source>
            <translation>Zamknij pełny ekran</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Odblokuj kursor myszy</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Folder multimediów</translation>
        </message>
        <message>
            <source>Change path</source>
            <translation>Zmień ścieżkę</translation>
        </message>
        <message>
            <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
            <translation>Zezwól Tallowmers na dostęp do folderów Obrazy i Dokumenty systemu Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsPage</name>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Zapisz zmiany</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsSection</name>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Window actions</source>
            <translation>Działania okna</translation>
        </message>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Przełącz pełny ekran</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Otwórz ustawienia</translation>
        </message>
        <message>
            <source>System actions</source>
            <translation>Działania systemowe</translation>
        </message>
        <message>
            <source>Increase volume</source>
            <translation>Zwiększ głośność</translation>
        </message>
        <message>
            <source>Decrease volume</source>
            <translation>Zmniejsz głośność</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Wycisz/Wyłącz wyciszenie</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Zrób zrzut ekranu</translation>
        </message>
        <message>
            <source>Android actions</source>
            <translation>Działania Androida</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ekran główny</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Potrząśnij</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Obróć</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Ostatnie aplikacje</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Sterowanie w grze</translation>
        </message>
        <message>
            <source>Toggle game controls</source>
            <translation>Przełącz sterowanie w grze</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Edytor sterowania</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Tryb eko</translation>
        </message>
        <message>
            <source>Show/Hide on-screen controls</source>
            <translation>Pokaż/ukryj sterowanie na ekranie</translation>
        </message>
        <message>
            <source>Lock/unlock mouse cursor</source>
            <translation>Zablokuj/odblokuj kursor myszy</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <translation>Różne</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Otwórz folder multimediów</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Otwórz menedżera makr</translation>
        </message>
        <message>
            <source>Multi-instance manager</source>
            <translation>Menedżer wielu instancji</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Synchronizuj działania</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Zainstaluj APK</translation>
        </message>
        <message>
            <source>Play/pause sync operations</source>
            <translation>Wznów/wstrzymaj synchronizację</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Zwolnij pamięć</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Ustaw lokalizację</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Tłumaczenie ekranu</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Skróty klawiszowe</translation>
        </message>
        <message>
            <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
            <translation>Wpisz sekwencję klawiszy, aby przypisać ją jako skrót do danej czynności</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Ten skrót jest już używany przez inną czynność</translation>
        </message>
        <message>
            <source>Restore default</source>
            <translation>Przywróć domyślny</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Przywróć domyślne</translation>
        </message>
        <message>
            <source>Are you sure you want to restore the shortcuts to their default keys?</source>
            <translation>Czy na pewno przywrócić domyślne klawisze skrótów?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rozdzielczość</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Poziomo</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Pionowo</translation>
        </message>
        <message>
            <source>Ultrawide</source>
            <translation>Ultraszeroki</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Niestandardowe</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Szerokość</translation>
        </message>
        <message>
            <source>Supported resolution range for Width is : %1</source>
            <translation>Obsługiwany zakres szerokości: %1</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Wysokość</translation>
        </message>
        <message>
            <source>Supported resolution range for Height is : %1</source>
            <translation>Obsługiwany zakres wysokości: %1</translation>
        </message>
        <message>
            <source>Recommended resolution</source>
            <translation>Zalecana rozdzielczość</translation>
        </message>
        <message>
            <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
            <translation>UWAGA: sterowanie klawiaturą w tych rozdzielczościach jest obsługiwane tylko w Wild Rift. W innych grach może nie działać zgodnie z oczekiwaniami.</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Gęstość pikseli</translation>
        </message>
        <message>
            <source> DPI (</source>
            <translation> DPI (</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Niski</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Średni</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Wysoki</translation>
        </message>
        <message>
            <source>Supported range for DPI is: 10-999</source>
            <translation>Obsługiwany zakres DPI: 10-999</translation>
        </message>
        <message>
            <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
            <translation>UWAGA: zmiana DPI może wpłynąć na wrażenia z gry.</translation>
        </message>
        <message>
            <source>Mouse cursor style</source>
            <translation>Styl kursora myszy</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Domyślny systemowy</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Tryb silnika graficznego</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Zgodność</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Wydajność</translation>
        </message>
        <message>
            <source>Advanced mode</source>
            <translation>Tryb zaawansowany</translation>
        </message>
        <message>
            <source>Legacy mode</source>
            <translation>Tryb starszy</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Renderer grafiki</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Renderer interfejsu</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatycznie</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Programowy</translation>
        </message>
        <message>
            <source>ASTC Textures (Beta)</source>
            <translation>Tekstury ASTC (beta)</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Wyłączone</translation>
        </message>
        <message>
            <source>Software Decoding</source>
            <translation>Dekodowanie programowe</translation>
        </message>
        <message>
            <source>Hardware Decoding</source>
            <translation>Dekodowanie sprzętowe</translation>
        </message>
        <message>
            <source>Hardware decoding is not available, instead Software decoding will be used</source>
            <translation>Dekodowanie sprzętowe jest niedostępne, zostanie użyte programowe</translation>
        </message>
        <message>
            <source>GPU settings</source>
            <translation>Ustawienia GPU</translation>
        </message>
        <message>
            <source>GPU in use</source>
            <translation>Używany GPU</translation>
        </message>
        <message>
            <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
            <translation>Preferuj dedykowany GPU (dla GPU NVIDIA)</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Some changes will apply on next launch</source>
            <translation>Niektóre zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
        </message>
        <message>
            <source>For the changes to reflect in other running instances, please manually restart them.</source>
            <translation>Aby zmiany objęły inne działające instancje, uruchom je ponownie ręcznie.</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Przydział procesora</translation>
        </message>
        <message>
            <source>High (%1 Cores)</source>
            <translation>Wysoki (rdzenie: %1)</translation>
        </message>
        <message>
            <source>Medium (%1 Cores)</source>
            <translation>Średni (rdzenie: %1)</translation>
        </message>
        <message>
            <source>Low (1 Core)</source>
            <translation>Niski (1 rdzeń)</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Niestandardowe</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
            <translation>Tallowmers może obecnie używać tylko 1 rdzenia procesora. Aby używać więcej rdzeni, włącz wirtualizację sprzętową.</translation>
        </message>
        <message>
            <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
            <translation>Przydzielenie Tallowmers wszystkich rdzeni spowolni cały system</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Zobacz rozwiązanie</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Przydział pamięci</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Wysoki</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Średni</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Niski</translation>
        </message>
        <message>
            <source>Supported RAM range is : %1</source>
            <translation>Obsługiwany zakres RAM: %1</translation>
        </message>
        <message>
            <source>Performance mode</source>
            <translation>Tryb wydajności</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Zrównoważony</translation>
        </message>
        <message>
            <source>High Performance</source>
            <translation>Wysoka wydajność</translation>
        </message>
        <message>
            <source>Low Memory</source>
            <translation>Mało pamięci</translation>
        </message>
        <message>
            <source>This setting is applied to all instances</source>
            <translation>To ustawienie dotyczy wszystkich instancji</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Liczba klatek</translation>
        </message>
        <message>
            <source>Enable high frame rate</source>
            <translation>Włącz wysoką liczbę klatek</translation>
        </message>
        <message>
            <source>Enable VSync (To prevent screen tearing)</source>
            <translation>Włącz VSync (zapobiega rozrywaniu obrazu)</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Pokazuj FPS podczas gry</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>Odrzuć zmiany</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>Czy na pewno chcesz odrzucić zmiany i opuścić tę kartę?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>Uruchom ponownie Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>Niektóre zmiany wymagają ponownego uruchomienia Tallowmers. Uruchomić ponownie teraz?</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>Uruchom ponownie</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Wczytywanie</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Ponowne uruchamianie</translation>
        </message>
    </context>
    <context>
        <name>UiTextImageField</name>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
    </context>
    <context>
        <name>PlrFiles</name>
        <message>
            <source>Choose File(s)</source>
            <translation>Wybierz pliki</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Wybierz folder</translation>
        </message>
    </context>
</TS>

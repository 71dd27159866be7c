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
            <translation type="unfinished" />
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
            <translation>Zmiany zapisane</translation>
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
            <translation>Zmiany zapisane</translation>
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
            <translation>Zmiany zapisane</translation>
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
            <translation>Zmiany zapisane</translation>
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
            <translation>Zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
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
            <translation>Wydajność</translation>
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
            <translation>Niektóre zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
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
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Nie można uruchomić wielu makr</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Jednocześnie można odtwarzać tylko jedno makro</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Operacje synchroniczne</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>Brak instancji do synchronizacji.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>Uruchom więcej instancji, aby rozpocząć synchronizację.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>Otwórz menedżera instancji.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Zaznacz wszystko</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>Rozpocznij synchronizację</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Zatrzymaj synchronizację</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>Wstrzymaj synchronizację</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>Wznów synchronizację</translation>
        </message>
    </context>
</TS>

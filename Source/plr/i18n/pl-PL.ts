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
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>L'azione riprenderà dopo l'avvio</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Suggerimento: premi la scorciatoia da tastiera indicata nel suggerimento di un pulsante per usarlo senza mouse.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Suggerimento: usa i controlli di gioco per giocare con tastiera e mouse.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Suggerimento: la modalità Eco riduce la frequenza dei fotogrammi per risparmiare energia mentre giochi.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Suggerimento: trascina un file APK sulla finestra per installarlo.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Suggerimento: rilascia foto e video sulla finestra per condividerli con Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Suggerimento: esegui più istanze affiancate con il Gestore multi-istanza.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Caricamento...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Avvio di Tallowmers in corso, attendere.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers sta apportando alcune modifiche</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Modifiche necessarie per l'avvio</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers deve apportare alcune modifiche per avviarsi perché alcuni file di Windows sono stati aggiornati di recente. Potrebbero volerci alcuni minuti.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Scopri di più</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Impossibile avviare Tallowmers. Invia una segnalazione del problema.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Avvio non riuscito</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Per usare Tallowmers 5, disattiva prima Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Vedi FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Impossibile avviare Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Tallowmers non può avviarsi perché la virtualizzazione assistita dall'hardware è disattivata sul PC. Puoi attivarla dal BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Visualizza soluzione</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V non accessibile</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Vuoi concedere all'utente corrente l'autorizzazione a usare Hyper-V? Sarà necessario riavviare.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Concedi e riavvia</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Impostazioni di Windows incompatibili</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Per avviare Tallowmers puoi modificare le impostazioni di Windows o installare una nuova versione di Tallowmers 5. Le nostre FAQ spiegano in dettaglio le opzioni.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Consulta le FAQ</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Arresto imprevisto. Invia una segnalazione del problema.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Segnala problema</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Non mostrare più</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Impossibile usare le scorciatoie di Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Attiva/disattiva schermo intero</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Blocca il cursore del mouse</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Controlli di gioco</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Apri gestore macro</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operazioni sincronizzate</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Libera memoria</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Installa APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Acquisisci screenshot</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Apri cartella multimediale</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Ruota</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Scuoti</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Imposta posizione</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Gestore multi-istanza</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Modalità Eco</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Recenti</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Screenshot salvato: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Comprimi barra laterale</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Disattiva/Attiva audio</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Audio</translation>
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
            <translation>Ti è piaciuto giocare a %1 su %2?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>Ti è piaciuto giocare su %1?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Raccontaci la tua esperienza. Ti ascoltiamo!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Chiudi %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>Vuoi uscire da %1?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>App recenti</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Riproduci/Pausa</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Interrompi</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operazioni sincronizzate</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Avviso critico sulle prestazioni</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Guida e supporto</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Riduci a icona</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Ingrandisci</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Espandi barra laterale</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>Domande frequenti</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Segnala un problema</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Mantieni in primo piano</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Invia feedback</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Impossibile avviare Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Si è verificato un errore imprevisto (codice errore: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Impossibile inizializzare la grafica.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Premi {%1} per uscire dallo schermo intero</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Premi {%1} per guardarti intorno con il mouse.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Premi {%1} per sbloccare il cursore</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Installazione dell'app</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Errore di installazione</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Purtroppo non è stato possibile installare questa app. Verifica il file di installazione prima di riprovare.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>File importati in Gestione media</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Errore durante l'importazione di alcuni file. Controlla Gestione media</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Errore durante l'importazione dei file in Gestione media</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Errore: l'importazione di una cartella non è supportata</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 MB di memoria liberati</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Gamepad collegato</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Gamepad rilevato</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Puoi giocare ai tuoi giochi preferiti con il gamepad su Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Ulteriori informazioni</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Non mostrare più</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Avviso critico sulle prestazioni</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers è attualmente limitato a 1 core della CPU perché la virtualizzazione assistita dall'hardware è disattivata.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Visualizza soluzione</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Levetta del gamepad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Tastiera e mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Assegnazione tasti</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Mostra i tasti sullo schermo</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Le modifiche verranno salvate automaticamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Impostazioni D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Raggio 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Raggio 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Tempo di attivazione</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Velocità di attivazione</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Raggio della zona morta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Modificatore di velocità 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Modificatore di velocità 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Impostazioni scorrimento ai bordi</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Velocità X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Velocità Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Margine attivo X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Margine attivo Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Fattore di accelerazione</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Ritardo di ripristino</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Attesa prima di accelerare</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Scorrimento ai bordi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Impostazioni visuale libera</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Tasto su</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Tasto giù</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Tasto sinistra</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Tasto destra</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Velocità di scorrimento</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Ritardo di ripristino al bordo</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Visuale libera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Impostazioni D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Eroe fittizio</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Posiziona l&apos;eroe fittizio al centro dello schermo per la calibrazione</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Annulla movimento</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Posiziona il punto sul tasto di annullamento</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Annullamento abilità attivo</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Posizione fittizio X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Posizione fittizio Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Velocità dell&apos;eroe</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Eroe</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Impostazioni abilità MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Annulla abilità</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Ferma D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Impostazioni mira, panoramica e fuoco</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Modalità guardarsi intorno</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Posiziona l&apos;icona dell&apos;occhio sul comando per guardarsi intorno, se presente</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Visuale libera attiva</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Spara con clic sinistro</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Posiziona l&apos;icona di fuoco sul comando di sparo sullo schermo</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Fuoco al clic attivo</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Sensibilità mouse X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Sensibilità mouse Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Regolazioni</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Accelerazione mouse</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Avvia/Ferma</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Posizione visuale libera X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Posizione visuale libera Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Posizione azione X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Posizione azione Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Impostazioni rotazione</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Senso antiorario</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Origine X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Origine Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>Raggio X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Regolazioni rotazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Crea nuovo profilo</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Impostazioni script</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Tasto script</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Script X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Script Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Impostazioni scorrimento</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Scorrimento X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Scorrimento Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Impostazioni scorrimento rapido</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Scorri in su</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Scorri in giù</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Scorri e tieni premuto</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Impostazioni tocco</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Tasto tocco</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Impostazioni tocco ripetuto</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Ripeti fino al rilascio del tasto</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Impostazioni inclinazione</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Inclinazione X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Inclinazione Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Raggio di inclinazione</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Angolo massimo di inclinazione</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Ripristino automatico</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Errore: nome dello schema non valido</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Errore: il nome dello schema non può contenere</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Elimina schema</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Vuoi davvero eliminare questo schema di controlli?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Controlli di gioco Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Vuoi salvare le modifiche ai controlli di gioco e chiudere?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Crea o modifica qui i controlli del gamepad.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor dei controlli</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Schema di controlli</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Aggiorna controlli</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Aggiorna schemi di controlli</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Tutti gli schemi di controlli forniti da Tallowmers verranno aggiornati. Le modifiche precedenti verranno rimosse.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Aggiungi controlli</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Trascina le azioni sullo schermo per assegnare i tasti. Clic destro per regolare.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Punto di tocco</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Tocco ripetuto</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Mira, panoramica e fuoco</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Scorrimento rapido</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>Pad abilità MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Azioni sulla configurazione attuale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Lo schema selezionato tornerà allo schema predefinito fornito da Tallowmers; tutte le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Schema di controlli incompatibile</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Puoi importare solo schemi di controlli esportati da Tallowmers 4.180 o successivo.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Scopri perché</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Impostazioni zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Tasto modificatore</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Esporta schemi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Finestra di importazione schemi</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Importa schemi</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Lo schema verrà importato come</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Lo schema esiste già, inserisci un nuovo nome</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Elenco di comandi script non valido.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor di script</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Crea uno script personalizzato che esegue una serie di azioni con un solo tasto</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Guida agli script</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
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
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Pulsante X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Pulsante X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>I controlli di gioco sono cambiati mentre li modificavi. Le modifiche non sono state salvate: chiudi l&apos;editor e riaprilo.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Impossibile salvare le modifiche.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Schemi esportati correttamente</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Schemi importati correttamente</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Si è verificato un errore imprevisto durante l&apos;aggiornamento dei controlli.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Al momento non sono disponibili schemi di controlli per questa app.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>Il CFG è stato aggiornato</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>I controlli di gioco di questa app sono in un formato che l&apos;editor non può leggere. Continuano a funzionare, ma le modifiche fatte qui non possono essere salvate.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Controlla con</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>CROCE DIREZIONALE</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Levetta sinistra</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Levetta destra</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Controllo visuale libera</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Impostazioni abilità</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Lancio rapido</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Premi e rilascia il tasto del controllo per lanciare incantesimi</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Lancio automatico</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Premi e rilascia il tasto del controllo per lanciare incantesimi sul nemico più vicino</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Lancio manuale</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Premi e rilascia il tasto del controllo, poi fai clic sinistro per lanciare incantesimi</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Ferma il movimento</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Se selezionato, l&apos;eroe smette di muoversi appena l&apos;incantesimo viene lanciato.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Attiva l&apos;azione con</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tocco</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Pressione prolungata</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Impossibile esportare gli schemi: il file non può essere scritto in quella posizione.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Impossibile salvare le modifiche: non è possibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Impossibile salvare le modifiche: il disco è pieno.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Impossibile salvare le modifiche: i controlli di gioco sarebbero troppo grandi per essere caricati.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Importazione degli schemi...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Salvataggio dei controlli di gioco...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>I controlli di gioco sono cambiati mentre li modificavi. Le modifiche non sono state salvate.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>La tua scelta non è stata salvata: nel frattempo i controlli di gioco sono cambiati.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Impossibile importare questo file</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Impossibile salvare le modifiche: ci sarebbero %1 schemi di controlli, e se ne possono caricare al massimo %2.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Impossibile salvare le modifiche: lo schema &quot;%1&quot; conterrebbe %2 controlli, e se ne possono caricare al massimo %3.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Impossibile salvare le modifiche: il controllo %1 dello schema &quot;%2&quot; non può essere caricato.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Impossibile importare questo file: è di %1 MB, e si possono caricare al massimo %2 MB.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Impossibile importare questo file: contiene %1 schemi di controlli, e se ne possono caricare al massimo %2.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Impossibile importare questo file: il suo schema &quot;%1&quot; contiene %2 controlli, e se ne possono caricare al massimo %3.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Impossibile importare questo file: contiene più di quanto i controlli di gioco possano caricare.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Impossibile importare questo file: non contiene controlli di gioco.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Uno schema può contenere al massimo %1 controlli. Eliminane uno prima di aggiungerne un altro.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>I controlli di gioco di un&apos;app possono contenere al massimo %1 schemi di controlli. Eliminane uno prima di aggiungerne un altro.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>I controlli di gioco di un&apos;app possono contenere al massimo %1 schemi di controlli: con questa importazione sarebbero %2. Selezionane meno o elimina prima alcuni schemi.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Impossibile importare questo file: il controllo %1 del suo schema &quot;%2&quot; non può essere caricato.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Controlli di gioco</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Controlli su schermo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Controlli per</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Tastiera e mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Sensibilità del mouse</translation>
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
        <translation>Apri editor avanzato</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Pulsante X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Pulsante X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Rotellina su</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Rotellina giù</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>Impossibile eseguire più macro</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>È possibile riprodurre una sola macro alla volta</translation>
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
        <translation>Operazioni sincronizzate</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>Nessuna istanza sincronizzabile.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>Avvia altre istanze per iniziare la sincronizzazione.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>Apri il gestore delle istanze.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>Avvia sincronizzazione</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Interrompi sincronizzazione</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>Sospendi sincronizzazione</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>Riprendi sincronizzazione</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponibile</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Altre info</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Hai la versione più recente</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Sito di supporto</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>L&apos;uso di Tallowmers è soggetto ai suoi %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Connetti ad Android su 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Impossibile cambiare ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Interfaccia binaria dell&apos;applicazione (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android Debug Bridge</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Attiva ADB solo quando serve: qualsiasi programma su questo computer potrà controllare Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Debug dell&apos;input</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Mostra feedback visivo per i tocchi</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Mostra posizione del puntatore per i dati touch attuali</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Apri cartella multimediale</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Il desktop non è riuscito ad aprire la cartella multimediale. I tuoi contenuti multimediali sono salvati in:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Impossibile creare la cartella multimediale:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>L&apos;azione riprenderà dopo l&apos;avvio</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
        <translation>Modifiche necessarie per l&apos;avvio</translation>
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
        <translation>Tallowmers non può avviarsi perché la virtualizzazione assistita dall&apos;hardware è disattivata sul PC. Puoi attivarla dal BIOS.</translation>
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
        <translation>Vuoi concedere all&apos;utente corrente l&apos;autorizzazione a usare Hyper-V? Sarà necessario riavviare.</translation>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>Non è possibile scrivere nella cartella:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Modifiche al profilo dispositivo salvate</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Impossibile cambiare profilo dispositivo</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Modifiche all&apos;accesso root salvate</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Impossibile attivare l&apos;accesso root</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Profilo dispositivo</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>La modifica eliminerà i dati del framework Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Si è verificato un errore durante il recupero dei profili. Verifica la connessione a Internet.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Operatore di rete</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Accesso root</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Attiva accesso root</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>L&apos;accesso root consente alle app di modificare il sistema. Attivalo solo se ti fidi delle app che installi.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Scegli una cartella</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Rilevamento gamepad</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Consenti a Tallowmers di connettersi al gamepad</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Consenti ai giochi l&apos;accesso diretto al gamepad</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Gioca subito ai giochi Android</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>basato sul Cloud</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Nessun download richiesto</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Nessun limite del dispositivo</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Nuovi giochi ogni settimana</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Prova Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>I tuoi contenuti multimediali verranno salvati automaticamente nella Galleria di Android e nella cartella qui sotto. Puoi scegliere una cartella personalizzata.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Usa quella attuale</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Impossibile cambiare lingua</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers non ha le autorizzazioni per salvare nella cartella selezionata</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Consenti a Tallowmers di connettersi a Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Crea collegamenti sul desktop dopo l&apos;installazione</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Comportamento del tasto ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Sblocca cursore del mouse</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Cartella multimediale</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Cambia percorso</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Consenti a Tallowmers di accedere alle cartelle Immagini e Documenti di Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Immagine tradotta</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Errore di traduzione</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Si è verificato un errore imprevisto. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Screenshot salvato</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Mostra nella cartella di Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Mostra nella Galleria</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Impossibile salvare le modifiche: il disco è pieno. Libera spazio e riprova.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Impossibile salvare le modifiche: la cartella delle impostazioni non è scrivibile.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Impossibile salvare le modifiche. Riprova.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Azioni della finestra</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Azioni di sistema</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Disattiva/Riattiva audio</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Acquisisci screenshot</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Azioni Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Scuoti</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>App recenti</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Controlli di gioco</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Attiva/disattiva controlli di gioco</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor dei controlli</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Modalità eco</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Mostra/nascondi controlli a schermo</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Blocca/sblocca cursore del mouse</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Apri cartella multimediale</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Apri gestore macro</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Gestore multi-istanza</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Sincronizza operazioni</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Installa APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Avvia/sospendi sincronizzazione</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Libera memoria</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Imposta posizione</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Traduzione dello schermo</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Digita una sequenza di tasti per assegnarla come scorciatoia all&apos;azione</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Questa scorciatoia è già usata per un&apos;altra azione</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Vuoi davvero ripristinare i tasti predefiniti delle scorciatoie?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Questa domanda verrà posta di nuovo: impossibile scrivere il file delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Esporta macro</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Importa macro</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Esiste già una macro con lo stesso nome.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Macro incompatibili</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Modifica macro unita</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Unisci macro</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Inserisci un numero intero valido</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Macro esistenti</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Come unire le macro?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Fai clic su + per aggiungere macro dall&apos;elenco a sinistra.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Trascina le macro per metterle nell&apos;ordine desiderato.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Dai un nome alla macro unita e fai clic su Unisci.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Macro da unire</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Nome della macro unita</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Unifica</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Trascina per ordinare</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Inserisci un numero intero valido maggiore di 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Intervallo (s)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Velocità di esecuzione</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Ritarda lo script successivo di (s)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Unifica %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Non potrai configurare le impostazioni di una macro unificata</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Il nome non può essere vuoto</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Esiste già una macro con lo stesso nome</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Questo è un nome di file riservato</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nome macro</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creata il</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Gestore macro di %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>Il ciclo della macro deve essere eseguito almeno una volta</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Nessun timer impostato per eseguire la macro</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Specifica un nome per la macro. Le modifiche non sono state salvate.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Il nome della macro non può contenere i seguenti caratteri</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Non è stata eseguita alcuna operazione</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Interrompi la macro in esecuzione per avviarne un&apos;altra</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 macro importate correttamente.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Macro esportate correttamente.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Impossibile importare il file della macro</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 macro importata correttamente.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Macro unificata correttamente</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Elaborazione delle macro</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Eliminare una macro dipendente?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Elimina comunque</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Elimina macro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Vuoi eliminare la macro selezionata?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Registra nuova macro</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Nessuna macro</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Registra o importa macro per automatizzare le attività noiose nel gioco. Puoi anche importare macro da Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Esegui la macro all&apos;avvio del player</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Impostazioni unione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Registratore macro di Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Annullare le modifiche e chiudere questa finestra?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Ripeti esecuzione</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Ripeti azione</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>volta/e</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Per una durata di</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>All&apos;infinito fino all&apos;interruzione</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Intervallo tra le esecuzioni</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>minuti, riavvia Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Non mostrare la finestra delle macro al termine dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Questa scorciatoia è già usata per un&apos;altra macro</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Interrompi prima la registrazione</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Levetta sinistra</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Levetta destra</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS su</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS giù</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS sinistra</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS destra</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS su</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS giù</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS sinistra</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS destra</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Predefinito di Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Riavvia il computer</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Il computer deve essere riavviato per applicare le modifiche.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>BlocMaiusc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgSu</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgGiù</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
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
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Num .</translation>
    </message>
    <message>
        <source>Macros could not be exported. Check that the folder can be written and has room.</source>
        <translation>Impossibile esportare le macro. Verifica che la cartella sia scrivibile e abbia spazio.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>Impossibile importare %1 macro.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>Impossibile importare %1 macro.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>La registrazione è stata interrotta: ha raggiunto la dimensione massima che una macro può avere.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Impossibile unificare la macro: sarebbe più grande di quanto una macro possa essere.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Impossibile salvare la registrazione.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>La macro non è stata eliminata: la macro unita &quot;%1&quot; la esegue e non può diventare una macro semplice.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Impossibile salvare la scelta: impossibile scrivere il file delle impostazioni.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Impossibile salvare le modifiche: la cartella delle macro non è scrivibile.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Le modifiche non sono state salvate: le macro sono state modificate in un’altra istanza.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Scorciatoia già usata per un&apos;altra macro, quindi importata senza: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Le modifiche non sono state salvate: la macro &quot;%1&quot; è stata modificata o eliminata in un’altra istanza.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Le modifiche verranno applicate al prossimo avvio</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultrawide</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Intervallo supportato per la larghezza: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Intervallo supportato per l&apos;altezza: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Risoluzione consigliata</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>NOTA: a queste risoluzioni i controlli da tastiera sono supportati solo per Wild Rift. In altri giochi potrebbero non funzionare come previsto.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Densità di pixel</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Intervallo DPI supportato: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>NOTA: modificare i DPI può influire sull&apos;esperienza di gioco.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Stile del cursore</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Le modifiche verranno applicate al prossimo avvio</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>Modalità motore grafico</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilità</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Modalità legacy</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Renderer grafico</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Renderer dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>Texture ASTC (beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Decodifica software</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Decodifica hardware</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>La decodifica hardware non è disponibile: verrà usata quella software</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Impostazioni GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU in uso</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Preferisci GPU dedicata (GPU NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Riavvio in corso</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>Alcune modifiche verranno applicate al prossimo avvio</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>Per applicare le modifiche alle altre istanze in esecuzione, riavviale manualmente.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Allocazione CPU</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Alto (%1 core)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Medio (%1 core)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Basso (1 core)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers può usare al momento solo 1 core della CPU. Per usarne di più, attiva la virtualizzazione assistita dall&apos;hardware.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Assegnare tutti i core a Tallowmers rallenterà l&apos;intero sistema</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Vedi soluzione</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Allocazione memoria</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Intervallo RAM supportato: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Modalità prestazioni</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciata</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Prestazioni elevate</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Memoria ridotta</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Questa impostazione vale per tutte le istanze</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza dei fotogrammi</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Attiva frequenza elevata</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Attiva VSync (evita il tearing)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Mostra FPS durante il gioco</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>Vuoi davvero annullare le modifiche e lasciare questa scheda?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Riavvia Tallowmers</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Alcune modifiche richiedono il riavvio di Tallowmers. Vuoi riavviare ora?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Non è stato possibile salvare le modifiche in questa scheda. Annullarle e uscire dalla scheda?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Non è stato possibile salvare alcune modifiche. Annullarle e chiudere le impostazioni?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Annullare le modifiche e chiudere le impostazioni?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <source>Please choose a file</source>
        <translation>Scegli un file</translation>
    </message>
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
        <translation>Installazione dell&apos;app</translation>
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
        <translation>Errore durante l&apos;importazione di alcuni file. Controlla Gestione media</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Errore durante l&apos;importazione dei file in Gestione media</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>Errore: l&apos;importazione di una cartella non è supportata</translation>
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
        <translation>%1 volta</translation>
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
        <translation>Tallowmers è attualmente limitato a 1 core della CPU perché la virtualizzazione assistita dall&apos;hardware è disattivata.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Visualizza soluzione</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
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
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Impossibile salvare lo screenshot: nessuna cartella multimediale impostata</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Impossibile salvare lo screenshot in %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>Impossibile leggere la macro &quot;%1&quot;, quindi non è stata riprodotta.</translation>
    </message>
</context>
</TS>

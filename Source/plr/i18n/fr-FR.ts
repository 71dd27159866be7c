<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>L'action reprendra après le démarrage</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Astuce : appuyez sur le raccourci clavier indiqué dans l'info-bulle d'un bouton pour l'utiliser sans la souris.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Astuce : utilisez les commandes de jeu pour jouer au clavier et à la souris.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Astuce : le mode éco réduit la fréquence d'images pour économiser de l'énergie pendant que vous jouez.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Astuce : faites glisser un fichier APK sur la fenêtre pour l'installer.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Astuce : déposez des photos et des vidéos sur la fenêtre pour les partager avec Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Astuce : exécutez plusieurs instances côte à côte avec le gestionnaire multi-instance.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Chargement...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Démarrage de Tallowmers, veuillez patienter.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers effectue des modifications</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Modifications nécessaires au lancement</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers doit effectuer quelques modifications pour démarrer, car certains de vos fichiers Windows ont été mis à jour récemment. Cela peut prendre quelques minutes.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Impossible de démarrer Tallowmers. Veuillez envoyer un rapport de problème.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Échec du lancement</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Pour utiliser Tallowmers 5, désactivez d'abord Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Voir la FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Impossible de démarrer Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Tallowmers ne peut pas démarrer, car la virtualisation assistée par matériel est désactivée sur votre PC. Vous pouvez l'activer dans le BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Voir la solution</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V inaccessible</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Voulez-vous autoriser l'utilisateur actuel à utiliser Hyper-V ? Un redémarrage sera nécessaire.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Autoriser et redémarrer</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Paramètres Windows incompatibles</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Pour lancer Tallowmers, vous pouvez modifier vos paramètres Windows ou installer une nouvelle version de Tallowmers 5. Notre FAQ détaille vos options.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Consulter la FAQ</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Arrêt inattendu. Veuillez envoyer un rapport de problème.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Signaler le problème</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Ne plus afficher</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Impossible d'utiliser les raccourcis Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Basculer en plein écran</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Verrouiller le curseur</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Commandes de jeu</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Ouvrir le gestionnaire de macros</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Opérations synchronisées</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Libérer la mémoire</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Installer un APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Faire une capture d'écran</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Ouvrir le dossier multimédia</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Pivoter</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Secouer</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Définir la position</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Gestionnaire multi-instance</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Mode éco</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Récents</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Capture enregistrée : %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Réduire la barre latérale</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Couper/Rétablir le son</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Son</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>FPS éco (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>Avez-vous aimé jouer à %1 sur %2 ?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>Avez-vous aimé jouer sur %1 ?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Parlez-nous de votre expérience. Nous sommes à l'écoute !</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Fermer %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>Voulez-vous quitter %1 ?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Applications récentes</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Lecture/Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Opérations synchronisées</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Avertissement critique de performances</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Aide et assistance</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Agrandir</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Développer la barre latérale</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>FAQ d'assistance</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Signaler un problème</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Épingler au premier plan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Donner mon avis</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Impossible de démarrer Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Une erreur inattendue s'est produite (code d'erreur : %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Impossible d'initialiser les graphismes.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Appuyez sur {%1} pour quitter le plein écran</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Appuyez sur {%1} pour regarder autour de vous avec la souris.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Appuyez sur {%1} pour déverrouiller le curseur</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Installation de l'application</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Erreur d'installation</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Malheureusement, cette application n'a pas pu être installée. Vérifiez le fichier d'installation avant de réessayer.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>Fichier(s) importé(s) dans le gestionnaire de médias</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Erreur lors de l'importation de certains fichiers. Vérifiez le gestionnaire de médias</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Erreur lors de l'importation des fichiers dans le gestionnaire de médias</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Erreur : l'importation d'un dossier n'est pas prise en charge</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 Mo de mémoire libérés</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Manette connectée</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Manette détectée</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Vous pouvez jouer à vos jeux préférés avec une manette sur Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Ne plus afficher</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Avertissement critique de performances</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers est actuellement limité à 1 cœur de processeur, car la virtualisation assistée par matériel est désactivée.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Voir la solution</translation>
        </message>
    </context>
</TS>

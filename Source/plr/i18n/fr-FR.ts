<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Stick de la manette</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Clavier et souris</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Attribution des touches</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Afficher les touches à l&apos;écran</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Les modifications seront enregistrées automatiquement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Paramètres du D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Rayon 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Rayon 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Délai d&apos;activation</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Vitesse d&apos;activation</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Rayon de la zone morte</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Modificateur de vitesse 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Modificateur de vitesse 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Paramètres du défilement par les bords</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Vitesse X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Vitesse Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Marge active X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Marge active Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Facteur d&apos;accélération</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Délai de réinitialisation</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Attente avant accélération</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Défilement par les bords</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Paramètres de vue libre</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Touche haut</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Touche bas</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Touche gauche</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Touche droite</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Vitesse de balayage</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Délai de réinitialisation au bord</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Vue libre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Paramètres du D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Héros factice</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Placez le héros factice au centre de l&apos;écran pour l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Annuler le déplacement</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Placez le point sur la touche d&apos;annulation</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Annulation de compétence activée</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Position du factice X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Position du factice Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Vitesse du héros</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Héros</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Paramètres de compétence MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Annuler la compétence</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Arrêter le D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Paramètres de visée, panoramique et tir</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Mode regard libre</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Placez l&apos;icône de l&apos;œil sur la commande de regard libre si elle existe</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Vue libre activée</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Tirer avec le clic gauche</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Placez l&apos;icône de tir sur la commande de tir à l&apos;écran</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Tir au clic activé</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Sensibilité de la souris X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Sensibilité de la souris Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Réglages fins</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Accélération de la souris</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Démarrer/Arrêter</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Position de la vue libre X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Position de la vue libre Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Position de l&apos;action X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Position de l&apos;action Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Paramètres de rotation</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Sens antihoraire</translation>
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
        <translation>Rayon X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Angle de départ</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Réglages fins de rotation</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Créer un nouveau profil</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Paramètres du script</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Touche du script</translation>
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
        <translation>Paramètres de défilement</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Défilement X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Défilement Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Paramètres de balayage</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Balayer vers le haut</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Balayer vers le bas</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Balayer vers la gauche</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Balayer vers la droite</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Balayer et maintenir</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Paramètres de l&apos;appui</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Touche d&apos;appui</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Paramètres de l&apos;appui répété</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Répéter jusqu&apos;au relâchement de la touche</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Paramètres d&apos;inclinaison</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Inclinaison X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Inclinaison Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Rayon d&apos;inclinaison</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Angle d&apos;inclinaison maximal</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Réinitialisation automatique</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Erreur : nom de schéma non valide</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Erreur : le nom du schéma ne peut pas contenir</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Supprimer le schéma</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Voulez-vous vraiment supprimer ce schéma de commandes ?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Commandes de jeu Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Voulez-vous enregistrer les modifications des commandes de jeu et fermer ?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Créez ou modifiez ici les commandes de votre manette.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Éditeur de commandes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Schéma de commandes</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Mettre à jour les commandes</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Mettre à jour les schémas de commandes</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Tous les schémas de commandes fournis par Tallowmers seront mis à jour. Les modifications précédentes seront supprimées.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Ajouter des commandes</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Faites glisser les actions sur l&apos;écran pour attribuer des touches. Clic droit pour affiner.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Point d&apos;appui</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Appui répété</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Viser, pivoter et tirer</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>Pavé de compétence MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Actions sur la configuration actuelle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Le schéma sélectionné reviendra au schéma par défaut fourni par Tallowmers ; toutes vos modifications seront perdues.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Schéma de commandes incompatible</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Vous ne pouvez importer que des schémas de commandes exportés depuis Tallowmers 4.180 ou ultérieur.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Paramètres du zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Touche de modification</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Exporter les schémas</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Fenêtre d&apos;importation de schémas</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Importer des schémas</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Le schéma sera importé sous le nom</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Ce schéma existe, saisissez un nouveau nom</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Liste de commandes de script non valide.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Éditeur de script</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Créez un script personnalisé qui exécute une série d&apos;actions d&apos;une simple touche</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Guide des scripts</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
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
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic du milieu</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Bouton X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Bouton X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Les commandes du jeu ont changé pendant que vous les modifiiez. Vos modifications n&apos;ont pas été enregistrées : fermez l&apos;éditeur et rouvrez-le.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Schémas exportés avec succès</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Schémas importés avec succès</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de la mise à jour des commandes.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Aucun schéma de commandes n&apos;est disponible pour cette application pour le moment.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>Le CFG a été mis à jour</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Les commandes de jeu de cette application sont dans un format que l&apos;éditeur ne sait pas lire. Elles continuent de fonctionner, mais les modifications faites ici ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Contrôler avec</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>CROIX DIRECTIONNELLE</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stick gauche</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Stick droit</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Commande de vue libre</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Paramètres de compétence</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Lancement rapide</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Appuyez sur la touche de la commande puis relâchez-la pour lancer des sorts</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Lancement automatique</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Appuyez sur la touche de la commande puis relâchez-la pour lancer des sorts sur l&apos;ennemi le plus proche</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Lancement manuel</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Appuyez sur la touche de la commande puis relâchez-la, puis faites un clic gauche pour lancer des sorts</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Arrêter le déplacement</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Si cette case est cochée, le héros s&apos;arrête dès que le sort est lancé.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Plus de paramètres</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Déclencher l&apos;action par</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Appui long</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Les schémas n&apos;ont pas pu être exportés : le fichier ne peut pas être écrit à cet endroit.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées : impossible d&apos;écrire dans le dossier.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées : le disque est plein.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées : les commandes du jeu seraient trop volumineuses pour être chargées.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Importation des schémas...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Enregistrement des commandes du jeu...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Les commandes du jeu ont changé pendant que vous les modifiiez. Vos modifications n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Votre choix n&apos;a pas été enregistré : les commandes du jeu ont changé entre-temps.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Impossible d&apos;importer ce fichier</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées : il y aurait %1 schémas de commandes, et au plus %2 peuvent être chargés.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées : le schéma « %1 » contiendrait %2 commandes, et au plus %3 peuvent être chargées.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées : la commande %1 du schéma « %2 » ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Impossible d&apos;importer ce fichier : il fait %1 Mo, et au plus %2 Mo peuvent être chargés.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Impossible d&apos;importer ce fichier : il contient %1 schémas de commandes, et au plus %2 peuvent être chargés.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Impossible d&apos;importer ce fichier : son schéma « %1 » contient %2 commandes, et au plus %3 peuvent être chargées.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Impossible d&apos;importer ce fichier : il contient plus que ce que les commandes du jeu peuvent charger.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Impossible d&apos;importer ce fichier : il ne contient aucune commande de jeu.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Un schéma peut contenir au plus %1 commandes. Supprimez-en une avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Les commandes du jeu d&apos;une application peuvent contenir au plus %1 schémas de commandes. Supprimez-en un avant d&apos;en ajouter un autre.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Les commandes du jeu d&apos;une application peuvent contenir au plus %1 schémas de commandes : cette importation en ferait %2. Cochez-en moins, ou supprimez d&apos;abord des schémas.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Impossible d&apos;importer ce fichier : la commande %1 de son schéma « %2 » ne peut pas être chargée.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Commandes de jeu</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Commandes à l&apos;écran</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Commandes pour</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Clavier et souris</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Sensibilité de la souris</translation>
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
        <translation>Ouvrir l&apos;éditeur avancé</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Bouton X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Bouton X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Molette vers le bas</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>Impossible d&apos;exécuter plusieurs macros</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>Une seule macro peut être lue à la fois</translation>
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
        <translation>Opérations synchronisées</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>Aucune instance synchronisable.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>Lancez d&apos;autres instances pour commencer la synchronisation.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>Ouvrir le gestionnaire d&apos;instances.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>Démarrer la synchronisation</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Arrêter la synchronisation</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>Suspendre la synchronisation</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>Reprendre la synchronisation</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Vous avez la dernière version</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Site d&apos;assistance</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>L&apos;utilisation de Tallowmers est soumise à ses %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Se connecter à Android sur 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Impossible de changer d&apos;ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Interface binaire d&apos;application (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Pont de débogage Android</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>N&apos;activez ADB qu&apos;en cas de besoin : tout programme de cet ordinateur peut alors contrôler Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Débogage des entrées</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Afficher un retour visuel des appuis</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Afficher la position du pointeur pour les données tactiles</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Ouvrir le dossier multimédia</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Le bureau n&apos;a pas pu ouvrir le dossier multimédia. Vos médias sont enregistrés dans :
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Le dossier multimédia n&apos;a pas pu être créé :
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>L&apos;action reprendra après le démarrage</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>Astuce : appuyez sur le raccourci clavier indiqué dans l&apos;info-bulle d&apos;un bouton pour l&apos;utiliser sans la souris.</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>Astuce : utilisez les commandes de jeu pour jouer au clavier et à la souris.</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>Astuce : le mode éco réduit la fréquence d&apos;images pour économiser de l&apos;énergie pendant que vous jouez.</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>Astuce : faites glisser un fichier APK sur la fenêtre pour l&apos;installer.</translation>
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
        <translation>Pour utiliser Tallowmers 5, désactivez d&apos;abord Hyper-V.</translation>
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
        <translation>Tallowmers ne peut pas démarrer, car la virtualisation assistée par matériel est désactivée sur votre PC. Vous pouvez l&apos;activer dans le BIOS.</translation>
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
        <translation>Voulez-vous autoriser l&apos;utilisateur actuel à utiliser Hyper-V ? Un redémarrage sera nécessaire.</translation>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>Impossible d&apos;écrire dans le dossier :
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Modifications du profil d&apos;appareil enregistrées</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Impossible de changer de profil d&apos;appareil</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Modifications de l&apos;accès root enregistrées</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Impossible d&apos;activer l&apos;accès root</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Profil d&apos;appareil</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Ce changement supprimera les données du framework Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Une erreur s&apos;est produite lors de la récupération des profils. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Opérateur réseau</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Accès root</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Activer l&apos;accès root</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>L&apos;accès root permet aux applis de modifier le système. Activez-le seulement si vous faites confiance à vos applis.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Choisir un ou plusieurs fichiers</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Détection de manette</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Autoriser Tallowmers à se connecter à votre manette</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Autoriser les jeux à accéder directement à votre manette</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Jouez instantanément à des jeux Android</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>propulsé par le Cloud</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Aucun téléchargement requis</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Aucune limite liée à l&apos;appareil</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>De nouveaux jeux chaque semaine</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Essayer Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Vos médias seront automatiquement enregistrés dans la Galerie Android et dans le dossier ci-dessous. Vous pouvez choisir un dossier personnalisé.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Utiliser l&apos;actuel</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Impossible de changer de langue</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers n&apos;a pas les autorisations nécessaires pour enregistrer dans le dossier choisi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Autoriser Tallowmers à se connecter à Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Créer des raccourcis sur le bureau après l&apos;installation d&apos;applis</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Comportement de la touche Échap</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Déverrouiller le curseur</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Dossier multimédia</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Modifier le chemin</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Autoriser Tallowmers à accéder aux dossiers Images et Documents de Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Image traduite</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Erreur de traduction</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Une erreur inattendue s&apos;est produite. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Capture d&apos;écran enregistrée</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Afficher dans le dossier Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Afficher dans la Galerie</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Impossible d&apos;enregistrer les modifications : le disque est plein. Libérez de l&apos;espace et réessayez.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Impossible d&apos;enregistrer les modifications : le dossier des paramètres n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Impossible d&apos;enregistrer les modifications. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>Impossible d&apos;utiliser les raccourcis Windows</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Actions de la fenêtre</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Actions système</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Couper/Rétablir le son</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Faire une capture d&apos;écran</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Actions Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Secouer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Applis récentes</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Commandes de jeu</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Activer/désactiver les commandes</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Éditeur de commandes</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Mode éco</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Afficher/masquer les commandes à l&apos;écran</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Verrouiller/déverrouiller le curseur</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Ouvrir le dossier multimédia</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Ouvrir le gestionnaire de macros</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Gestionnaire multi-instance</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Synchroniser les actions</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Installer un APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Lire/suspendre la synchronisation</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Libérer de la mémoire</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Définir la position</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Traduction de l&apos;écran</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Tapez une suite de touches pour l&apos;attribuer comme raccourci à l&apos;action</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Ce raccourci est déjà utilisé pour une autre action</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Voulez-vous vraiment rétablir les touches par défaut des raccourcis ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Faire une capture d&apos;écran</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>Parlez-nous de votre expérience. Nous sommes à l&apos;écoute !</translation>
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
        <translation>FAQ d&apos;assistance</translation>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Cette question sera posée à nouveau : le fichier de paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exporter la macro</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Sélectionner le dossier de destination</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Importer une macro</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Une macro du même nom existe déjà.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Macros incompatibles</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Modifier la macro fusionnée</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Fusionner des macros</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Saisissez un nombre entier valide</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Macros existantes</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Comment fusionner des macros ?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Cliquez sur + pour ajouter des macros de la liste de gauche.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Faites glisser les macros pour les mettre dans l&apos;ordre voulu.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Donnez un nom à la macro fusionnée et cliquez sur Fusionner.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Macros à fusionner</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Nom de la macro fusionnée</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Unifier</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Faire glisser pour trier</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Saisissez un nombre entier valide supérieur à 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Intervalle (s)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Vitesse d&apos;exécution</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Retarder le script suivant de (s)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Unifier %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Vous ne pourrez plus configurer les paramètres d&apos;une macro unifiée</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Le nom ne peut pas être vide</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Une macro du même nom existe déjà</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Ce nom de fichier est réservé</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nom de la macro</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Créée le</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Gestionnaire de macros %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>La boucle de la macro doit être exécutée au moins une fois</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Aucune minuterie définie pour exécuter la macro</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Veuillez indiquer un nom pour la macro. Les modifications n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Le nom de la macro ne peut pas contenir les caractères suivants</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Aucune opération n&apos;a été effectuée</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Veuillez arrêter la macro en cours pour en lancer une autre</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 macros importées avec succès.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Macros exportées avec succès.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Impossible d&apos;importer le fichier de macro</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 macro importée avec succès.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Macro unifiée avec succès</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Traitement des macros</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Supprimer une macro dépendante ?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Supprimer quand même</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Supprimer la macro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Voulez-vous supprimer la macro sélectionnée ?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Enregistrer une nouvelle macro</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Aucune macro</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Enregistrez ou importez des macros pour automatiser les tâches répétitives en jeu. Vous pouvez aussi importer des macros depuis Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Exécuter la macro au démarrage du lecteur</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Paramètres de fusion</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Enregistreur de macros Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Ignorer les modifications et fermer cette fenêtre ?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Répéter l&apos;exécution</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Répéter l&apos;action</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Pendant une durée de</translation>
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
        <translation>Indéfiniment jusqu&apos;à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Intervalle entre les exécutions</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>minutes, redémarrer Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Ne pas afficher la fenêtre des macros à la fin de l&apos;exécution</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Ce raccourci est déjà utilisé pour une autre macro</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Veuillez d&apos;abord arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Joystick gauche</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Joystick droit</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS haut</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS bas</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS gauche</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS droite</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS haut</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS bas</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS gauche</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS droite</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Par défaut de Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Redémarrez votre ordinateur</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Votre ordinateur doit redémarrer pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Pg préc</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>Pg suiv</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Impr écran</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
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
        <translation>Séparateur</translation>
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
        <translation>Les macros n&apos;ont pas pu être exportées. Vérifiez que le dossier est accessible en écriture et qu&apos;il reste de la place.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>%1 macro n&apos;a pas pu être importée.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>%1 macros n&apos;ont pas pu être importées.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>L&apos;enregistrement a été arrêté : il a atteint la taille maximale qu&apos;une macro peut avoir.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>La macro n&apos;a pas pu être unifiée : elle serait plus grande qu&apos;une macro ne peut l&apos;être.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>L’enregistrement n’a pas pu être sauvegardé.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>La macro n&apos;a pas été supprimée : la macro fusionnée « %1 » l&apos;exécute et ne peut pas devenir une macro simple.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Votre choix n&apos;a pas pu être enregistré : le fichier de paramètres ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Impossible d&apos;enregistrer les modifications : le dossier des macros n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Les modifications n’ont pas été enregistrées : les macros ont été modifiées dans une autre instance.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Raccourci déjà utilisé pour une autre macro, donc importé sans raccourci : %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Les modifications n’ont pas été enregistrées : la macro « %1 » a été modifiée ou supprimée dans une autre instance.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Les modifications s&apos;appliqueront au prochain lancement</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultra-large</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Plage de largeur prise en charge : %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Plage de hauteur prise en charge : %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Résolution recommandée</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>REMARQUE : les commandes clavier à ces résolutions ne sont prises en charge que pour Wild Rift. Elles peuvent mal fonctionner dans d&apos;autres jeux.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Densité de pixels</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> PPP (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Plage de PPP prise en charge : 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>REMARQUE : modifier les PPP peut affecter votre expérience de jeu.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Style du curseur</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Valeur système</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Les modifications s&apos;appliqueront au prochain lancement</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>Mode du moteur graphique</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Mode hérité</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Moteur de rendu graphique</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Moteur de rendu de l&apos;interface</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>Textures ASTC (bêta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Décodage logiciel</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Décodage matériel</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Le décodage matériel n&apos;est pas disponible, le décodage logiciel sera utilisé</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Paramètres du GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU utilisé</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Préférer le GPU dédié (GPU NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Redémarrage</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>Certaines modifications s&apos;appliqueront au prochain lancement</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>Pour appliquer les changements aux autres instances en cours, redémarrez-les manuellement.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Allocation du processeur</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Élevé (%1 cœurs)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Moyen (%1 cœurs)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Faible (1 cœur)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers est limité à 1 cœur de processeur. Pour en utiliser davantage, activez la virtualisation matérielle.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Attribuer tous les cœurs à Tallowmers ralentira l&apos;ensemble du système</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Voir la solution</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Allocation de la mémoire</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Plage de RAM prise en charge : %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Mode de performances</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Performances élevées</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Mémoire réduite</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Ce paramètre s&apos;applique à toutes les instances</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Activer une fréquence d&apos;images élevée</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Activer la VSync (évite le déchirement)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Afficher les FPS en jeu</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>Voulez-vous vraiment annuler les modifications et quitter cet onglet ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Redémarrer Tallowmers</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Certaines modifications nécessitent un redémarrage de Tallowmers. Voulez-vous redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Vos modifications dans cet onglet n&apos;ont pas pu être enregistrées. Les abandonner et quitter l&apos;onglet ?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Certaines de vos modifications n&apos;ont pas pu être enregistrées. Les abandonner et fermer les paramètres ?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Voulez-vous vraiment abandonner vos modifications et fermer les paramètres ?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Une erreur inattendue s&apos;est produite (code d&apos;erreur : %1).</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>Impossible d&apos;initialiser les graphismes.</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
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
        <translation>Installation de l&apos;application</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>Erreur d&apos;installation</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>Malheureusement, cette application n&apos;a pas pu être installée. Vérifiez le fichier d&apos;installation avant de réessayer.</translation>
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
        <translation>Erreur lors de l&apos;importation de certains fichiers. Vérifiez le gestionnaire de médias</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Erreur lors de l&apos;importation des fichiers dans le gestionnaire de médias</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>Erreur : l&apos;importation d&apos;un dossier n&apos;est pas prise en charge</translation>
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
        <translation>%1 fois</translation>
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
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>La capture d&apos;écran n&apos;a pas pu être enregistrée : aucun dossier multimédia n&apos;est défini</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>La capture d&apos;écran n&apos;a pas pu être enregistrée dans %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>La macro « %1 » n&apos;a pas pu être lue ; elle n&apos;a donc pas été exécutée.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>La acción se reanudará tras el arranque</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Consejo: pulsa el atajo de teclado que muestra la descripción de un botón para usarlo sin ratón.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Consejo: usa los controles de juego para jugar con teclado y ratón.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Consejo: el modo ecológico reduce la velocidad de fotogramas para ahorrar energía mientras juegas.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Consejo: arrastra un archivo APK a la ventana para instalarlo.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Consejo: suelta fotos y vídeos en la ventana para compartirlos con Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Consejo: ejecuta varias instancias a la vez con el Gestor de instancias múltiples.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Cargando...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Iniciando Tallowmers, espera por favor.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers está haciendo algunos cambios</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Se requieren cambios para iniciar</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers necesita hacer algunos cambios para iniciarse porque algunos de tus archivos de Windows se actualizaron recientemente. Puede tardar unos minutos.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>No se puede iniciar Tallowmers. Envía un informe del problema.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>No se pudo iniciar</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Para usar Tallowmers 5, desactiva primero Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Ver preguntas frecuentes</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>No se puede iniciar Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Tallowmers no puede iniciarse porque la virtualización asistida por hardware está desactivada en tu PC. Puedes activarla desde la BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Ver solución</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V no accesible</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>¿Quieres conceder permiso al usuario actual para usar Hyper-V? Será necesario reiniciar.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Conceder y reiniciar</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Configuración de Windows incompatible</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Para iniciar Tallowmers, puedes cambiar la configuración de Windows o instalar una nueva versión de Tallowmers 5. Nuestras preguntas frecuentes explican tus opciones en detalle.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Consultar las preguntas frecuentes</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Cierre inesperado. Envía un informe del problema.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Informar del problema</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>No volver a mostrar</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>No se pueden usar los atajos de Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Alternar pantalla completa</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Bloquear cursor del ratón</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Controles de juego</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Abrir gestor de macros</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operaciones sincronizadas</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Liberar memoria</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Instalar APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Hacer captura de pantalla</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Abrir carpeta multimedia</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Girar</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Agitar</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>Establecer ubicación</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Gestor de instancias múltiples</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Modo ecológico</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Recientes</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Captura guardada: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Contraer barra lateral</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Silenciar/Activar sonido</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Sonido</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>FPS ecológicos (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>¿Te ha gustado jugar a %1 en %2?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>¿Te ha gustado jugar en %1?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Cuéntanos tu experiencia. ¡Te escuchamos!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Cerrar %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>¿Quieres salir de %1?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Aplicaciones recientes</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Reproducir/Pausar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operaciones sincronizadas</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Advertencia crítica de rendimiento</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Ayuda y asistencia</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menú</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maximizar</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Expandir barra lateral</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>Preguntas frecuentes</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Informar de un problema</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Fijar encima</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Enviar comentarios</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>No se puede iniciar Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Se ha producido un error inesperado (código de error: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>No se pueden inicializar los gráficos.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Pulsa {%1} para salir de la pantalla completa</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Pulsa {%1} para mirar alrededor con el ratón.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Pulsa {%1} para desbloquear el cursor</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Instalando aplicación</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Error de instalación</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Lamentablemente, no se ha podido instalar esta aplicación. Comprueba el archivo de instalación antes de volver a intentarlo.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>Archivo(s) importado(s) al Gestor multimedia</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Error al importar algunos archivos. Revísalos en el Gestor multimedia</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Error al importar archivos al Gestor multimedia</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Error: no se admite importar carpetas</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 MB de memoria liberados</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Mando conectado</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Mando detectado</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Puedes jugar a tus juegos favoritos con un mando en Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>No volver a mostrar</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Advertencia crítica de rendimiento</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers solo puede usar 1 núcleo de CPU porque la virtualización asistida por hardware está desactivada.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Ver solución</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Rendimiento</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Mando</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>Ajustes del dispositivo</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Atajos</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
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
            <translation>Cambios guardados</translation>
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
            <translation>Cambios guardados</translation>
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
            <translation>Cambios guardados</translation>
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
            <translation>Cambios guardados</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Guardar cambios</translation>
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
            <translation>Cambios guardados</translation>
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
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>Los cambios se aplicarán en el próximo inicio</translation>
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
            <translation>Los cambios se aplicarán en el próximo inicio</translation>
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
            <translation>Rendimiento</translation>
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
            <translation>Algunos cambios se aplicarán en el próximo inicio</translation>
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
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>Descartar cambios</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>¿Seguro que quieres descartar los cambios y salir de esta pestaña?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>Reiniciar Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>Algunos cambios requieren reiniciar Tallowmers. ¿Quieres reiniciar ahora?</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>Reiniciar ahora</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>No se pueden ejecutar varias macros</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Solo se puede reproducir una macro a la vez</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Operaciones sincronizadas</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>No hay ninguna instancia sincronizable.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>Inicia más instancias para empezar a sincronizar.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>Abrir el administrador de instancias.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>Iniciar sincronización</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Detener sincronización</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>Pausar sincronización</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>Reanudar sincronización</translation>
        </message>
    </context>
</TS>

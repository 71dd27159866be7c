<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>A ação será retomada após a inicialização</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>Dica: pressione o atalho de teclado mostrado na dica de um botão para usá-lo sem o mouse.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>Dica: use os controles de jogo para jogar com teclado e mouse.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>Dica: o modo econômico reduz a taxa de quadros para economizar energia enquanto você joga.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>Dica: arraste um arquivo APK para a janela para instalá-lo.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>Dica: solte fotos e vídeos na janela para compartilhá-los com o Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>Dica: execute várias instâncias lado a lado com o Gerenciador de múltiplas instâncias.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Carregando...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>Iniciando o Tallowmers, aguarde.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>O Tallowmers está fazendo algumas alterações</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Alterações necessárias para iniciar</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>O Tallowmers precisa fazer algumas alterações para iniciar porque alguns arquivos do Windows foram atualizados recentemente. Isso pode levar alguns minutos.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>Não é possível iniciar o Tallowmers. Envie um relatório de problema.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Falha ao iniciar</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>Para usar o Tallowmers 5, desative o Hyper-V primeiro.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Ver perguntas frequentes</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Não é possível iniciar o Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>O Tallowmers não pode iniciar porque a virtualização assistida por hardware está desativada no seu PC. Ela pode ser ativada no BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Ver solução</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>Hyper-V inacessível</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>Deseja permitir que o usuário atual use o Hyper-V? Será necessário reiniciar.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>Conceder e reiniciar</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Configurações do Windows incompatíveis</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>Para iniciar o Tallowmers, você pode alterar as configurações do Windows ou instalar uma nova versão do Tallowmers 5. Nossas perguntas frequentes explicam as opções em detalhes.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Ver as perguntas frequentes</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Encerramento inesperado. Envie um relatório de problema.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>Relatar problema</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Não mostrar novamente</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>Não é possível usar atalhos do Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>Alternar tela cheia</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Travar cursor do mouse</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Controles de jogo</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>Abrir gerenciador de macros</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operações sincronizadas</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Liberar memória</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>Instalar APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>Capturar tela</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>Abrir pasta de mídia</translation>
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
            <translation>Definir localização</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>Gerenciador de múltiplas instâncias</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>Modo econômico</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Captura salva: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mais</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>Recolher barra lateral</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>Silenciar/Ativar som</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Som</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>FPS econômico (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>Gostou de jogar %1 no %2?</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>Gostou de jogar no %1?</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>Conte-nos sobre sua experiência. Estamos ouvindo!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>Fechar %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>Deseja sair do %1?</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Apps recentes</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>Reproduzir/Pausar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operações sincronizadas</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Aviso crítico de desempenho</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>Ajuda e suporte</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>Expandir barra lateral</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>Perguntas frequentes</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Relatar um problema</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>Fixar no topo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Enviar feedback</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>Não é possível iniciar o Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Ocorreu um erro inesperado (código do erro: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Não foi possível inicializar os gráficos.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>Pressione {%1} para sair da tela cheia</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Pressione {%1} para olhar ao redor com o mouse.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>Pressione {%1} para destravar o cursor</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>Instalando app</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>Erro de instalação</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>Infelizmente, não foi possível instalar este app. Verifique o arquivo de instalação antes de tentar novamente.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>Arquivo(s) importado(s) para o Gerenciador de mídia</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>Erro ao importar alguns arquivos. Confira no Gerenciador de mídia</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>Erro ao importar arquivos para o Gerenciador de mídia</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>Erro: não é possível importar pastas</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>%1 MB de memória liberados</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>Controle conectado</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>Controle detectado</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>Você pode jogar seus jogos favoritos com controle no Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Não mostrar novamente</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>Aviso crítico de desempenho</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>O Tallowmers está limitado a 1 núcleo de CPU porque a virtualização assistida por hardware está desativada.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>Ver solução</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Desempenho</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Áudio</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Controle</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>Configurações do dispositivo</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Atalhos</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Sobre</translation>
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
            <translation>Alterações salvas</translation>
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
            <translation>Alterações salvas</translation>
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
            <translation>Alterações salvas</translation>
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
            <translation>Alterações salvas</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Salvar alterações</translation>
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
            <translation>Alterações salvas</translation>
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
            <translation>Não</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>As alterações serão aplicadas na próxima inicialização</translation>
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
            <translation>As alterações serão aplicadas na próxima inicialização</translation>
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
            <translation>Desempenho</translation>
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
            <translation>Algumas alterações serão aplicadas na próxima inicialização</translation>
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
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>Descartar alterações</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>Tem certeza de que deseja descartar as alterações e sair desta aba?</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>Reiniciar o Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>Algumas alterações exigem reiniciar o Tallowmers. Deseja reiniciar agora?</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>Reiniciar agora</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Não é possível executar várias macros</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Apenas uma macro pode ser reproduzida por vez</translation>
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
            <translation>Operações sincronizadas</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>Nenhuma instância sincronizável.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>Inicie mais instâncias para começar a sincronizar.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>Abrir o gerenciador de instâncias.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>Iniciar sincronização</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Parar sincronização</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>Pausar sincronização</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>Retomar sincronização</translation>
        </message>
    </context>
</TS>

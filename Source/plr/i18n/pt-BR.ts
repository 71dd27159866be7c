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
    </context>
</TS>

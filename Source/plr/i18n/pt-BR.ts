<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Analógico do controle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Teclado e mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Atribuição de teclas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Mostrar teclas na tela</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>As alterações serão salvas automaticamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadeiro</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Configurações do D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Raio 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Raio 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Tempo de ativação</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Velocidade de ativação</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Raio da zona morta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Modificador de velocidade 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Modificador de velocidade 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Configurações de rolagem pelas bordas</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Velocidade X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Velocidade Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Margem ativa X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Margem ativa Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Fator de aceleração</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Atraso de redefinição</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Espera antes de acelerar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Rolagem pelas bordas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Configurações de visão livre</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Tecla para cima</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Tecla para baixo</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Tecla para esquerda</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Tecla para direita</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Velocidade do deslize</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Atraso de redefinição na borda</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Visão livre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Configurações do D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Herói de teste</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Coloque o herói de teste no centro da tela para calibrar</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Cancelar movimento</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Coloque o ponto sobre a tecla de cancelar</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Cancelar habilidade ativado</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Posição do herói de teste X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Posição do herói de teste Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Velocidade do herói</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Herói</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Configurações de habilidade MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Cancelar habilidade</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Parar D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Configurações de mirar, girar e atirar</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Modo olhar ao redor</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Coloque o ícone do olho sobre o controle de olhar ao redor, se houver</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Visão livre ativada</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Atirar com clique esquerdo</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Coloque o ícone de tiro sobre o controle de atirar na tela</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Atirar ao clicar ativado</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Sensibilidade do mouse X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Sensibilidade do mouse Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Ajustes finos</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Aceleração do mouse</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Posição da visão livre X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Posição da visão livre Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Posição da ação X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Posição da ação Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Configurações de rotação</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horário</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Sentido anti-horário</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Origem X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Origem Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>Raio X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Ajustes finos de rotação</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Criar novo perfil</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Configurações do script</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Tecla do script</translation>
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
        <translation>Configurações de rolagem</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Rolagem X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Rolagem Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Configurações de deslize</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Deslizar para cima</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Deslizar para baixo</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Deslizar para a esquerda</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Deslizar para a direita</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Deslizar e segurar</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Configurações de toque</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Tecla de toque</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Configurações de toque repetido</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Repetir até soltar a tecla</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Configurações de inclinação</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Inclinação X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Inclinação Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Raio de inclinação</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Ângulo máximo de inclinação</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Redefinir automaticamente</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Erro: nome de esquema inválido</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Erro: o nome do esquema não pode conter</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Excluir esquema</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Tem certeza de que deseja excluir este esquema de controles?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Controles de jogo do Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Deseja salvar as alterações dos controles de jogo e fechar?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Alterações salvas</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Crie ou edite aqui os controles do seu controle.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor de controles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Esquema de controles</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Atualizar controles</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Atualizar esquemas de controles</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Todos os esquemas de controles do Tallowmers serão atualizados. As edições anteriores serão removidas.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Adicionar controles</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Arraste as ações para a tela para atribuir teclas. Clique com o botão direito para ajustar.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Ponto de toque</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Toque repetido</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Mirar, girar e atirar</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Deslizar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinar</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>Painel de habilidade MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Ações da configuração atual</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Redefinir para o padrão</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>O esquema selecionado voltará ao esquema padrão do Tallowmers e todas as suas alterações serão perdidas.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Esquema de controles incompatível</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Você só pode importar esquemas de controles exportados do Tallowmers 4.180 ou posterior.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Saiba por quê</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Configurações de zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Tecla modificadora</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Exportar esquemas</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Janela de importação de esquemas</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Importar esquemas</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>O esquema será importado como</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>O esquema já existe, digite um novo nome</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Lista de comandos de script inválida.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor de script</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Crie um script personalizado que executa uma série de ações ao toque de uma tecla</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Guia de scripts</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clique do meio</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Botão X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Botão X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Os controles do jogo mudaram enquanto você os editava. Suas alterações não foram salvas: feche o editor e abra-o novamente.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Não foi possível salvar as alterações.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Esquemas exportados com sucesso</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Esquemas importados com sucesso</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Ocorreu um erro inesperado ao atualizar os controles.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>No momento não há esquemas de controles disponíveis para este app.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>O CFG foi atualizado</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Os controles de jogo deste app estão em um formato que o editor não consegue ler. Eles continuam funcionando, mas as alterações feitas aqui não podem ser salvas.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Controlar com</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>DIRECIONAL</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Analógico esquerdo</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Analógico direito</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Controle de visão livre</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Configurações de habilidade</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Lançamento rápido</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Pressione e solte a tecla do controle para lançar feitiços</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Lançamento automático</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Pressione e solte a tecla do controle para lançar feitiços no inimigo mais próximo</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Lançamento manual</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Pressione e solte a tecla do controle e depois clique com o botão esquerdo para lançar feitiços</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Outras configurações</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Parar o movimento</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Se marcado, o herói para de se mover assim que o feitiço for lançado.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Mais configurações</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Acionar a ação com</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Toque longo</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Não foi possível exportar os esquemas: o arquivo não pode ser gravado nesse local.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Não foi possível salvar as alterações: não é possível gravar na pasta.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Não foi possível salvar as alterações: o disco está cheio.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Não foi possível salvar as alterações: os controles do jogo ficariam grandes demais para serem carregados.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Importando esquemas...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Salvando os controles do jogo...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Os controles do jogo mudaram enquanto você os editava. Suas alterações não foram salvas.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Sua escolha não foi salva: os controles do jogo mudaram nesse meio-tempo.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Não é possível importar este arquivo</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Não foi possível salvar as alterações: haveria %1 esquemas de controles, e no máximo %2 podem ser carregados.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Não foi possível salvar as alterações: o esquema &quot;%1&quot; teria %2 controles, e no máximo %3 podem ser carregados.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Não foi possível salvar as alterações: o controle %1 do esquema &quot;%2&quot; não pode ser carregado.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Não é possível importar este arquivo: ele tem %1 MB, e no máximo %2 MB podem ser carregados.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Não é possível importar este arquivo: ele contém %1 esquemas de controles, e no máximo %2 podem ser carregados.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Não é possível importar este arquivo: seu esquema &quot;%1&quot; contém %2 controles, e no máximo %3 podem ser carregados.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Não é possível importar este arquivo: ele contém mais do que os controles do jogo podem carregar.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Não é possível importar este arquivo: ele não contém controles do jogo.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Um esquema pode conter no máximo %1 controles. Exclua um antes de adicionar outro.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Os controles do jogo de um app podem conter no máximo %1 esquemas de controles. Exclua um antes de adicionar outro.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Os controles do jogo de um app podem conter no máximo %1 esquemas de controles: esta importação resultaria em %2. Marque menos ou exclua esquemas antes.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Não é possível importar este arquivo: o controle %1 do seu esquema &quot;%2&quot; não pode ser carregado.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Controles do jogo</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Controles na tela</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Controles para</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Teclado e mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Sensibilidade do mouse</translation>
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
        <translation>Abrir editor avançado</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Botão X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Botão X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Roda para baixo</translation>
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
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponível</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Você está na versão mais recente</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Baixar atualização</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Site de suporte</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Jurídico</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>O uso do Tallowmers está sujeito aos seus %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Termos de uso</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Conectar ao Android em 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Alterações salvas</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Falha ao trocar a ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Interface binária de aplicativo (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android Debug Bridge</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Ative o ADB só quando precisar: qualquer programa neste computador poderá controlar o Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Depuração de entrada</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Mostrar retorno visual dos toques</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Mostrar local do ponteiro para os dados de toque atuais</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Alto-falantes</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Abrir pasta de mídia</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>A área de trabalho não conseguiu abrir a pasta de mídia. Sua mídia está salva em:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Não foi possível criar a pasta de mídia:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>A ação será retomada após a inicialização</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>Não é possível gravar na pasta:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Alterações do perfil do dispositivo salvas</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Falha ao trocar o perfil do dispositivo</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Alterações do acesso root salvas</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Falha ao ativar o acesso root</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Alterações salvas</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Perfil do dispositivo</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Alterar isto excluirá os dados do framework do Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Ocorreu um erro ao buscar os perfis. Verifique se a sua conexão com a internet está funcionando.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Operadora de rede</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Acesso root</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Ativar acesso root</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>O acesso root permite que apps alterem o sistema. Ative-o só se confiar nos apps que instala.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Escolher arquivo(s)</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Escolher uma pasta</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Detecção de controle</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Permitir que o Tallowmers se conecte ao seu controle</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Permitir acesso direto dos jogos ao seu controle</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Jogue jogos Android instantaneamente</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>com tecnologia na nuvem</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Sem necessidade de download</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Sem limitações do dispositivo</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Novos jogos toda semana</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Experimentar o Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Sua mídia será salva automaticamente na Galeria do Android e na pasta abaixo. Você pode escolher uma pasta personalizada.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Usar a atual</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Alterações salvas</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Falha ao alterar o idioma</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>O Tallowmers não tem as permissões necessárias para salvar na pasta selecionada</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Permitir que o Tallowmers se conecte ao Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Criar atalhos na área de trabalho após instalar apps</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Comportamento da tecla ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Desbloquear cursor do mouse</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Pasta de mídia</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Alterar caminho</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Permitir que o Tallowmers acesse as pastas Imagens e Documentos do Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Imagem traduzida</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Erro de tradução</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Ocorreu um erro inesperado. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Captura de tela salva</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Ver na pasta do Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Ver na Galeria</translation>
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
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Não foi possível salvar as alterações: o disco está cheio. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Não foi possível salvar as alterações: não é possível gravar na pasta de configurações.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Não foi possível salvar as alterações. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Ações da janela</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alternar tela cheia</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Ações do sistema</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Silenciar/Ativar som</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Capturar tela</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Ações do Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Agitar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Apps recentes</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Controles do jogo</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Alternar controles do jogo</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor de controles</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Modo econômico</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Mostrar/ocultar controles na tela</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Bloquear/desbloquear cursor do mouse</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Abrir pasta de mídia</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Abrir gerenciador de macros</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Gerenciador de várias instâncias</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Sincronizar operações</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Instalar APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Reproduzir/pausar sincronização</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Liberar memória</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Definir local</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Tradução da tela</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Alterações salvas</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Digite uma sequência de teclas para atribuí-la como atalho da ação</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Este atalho já está sendo usado por outra ação</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Tem certeza de que deseja restaurar as teclas padrão dos atalhos?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Esta pergunta será feita novamente: o arquivo de configurações não pode ser gravado.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exportar macro</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Importar macro</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Já existe uma macro com o mesmo nome.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Macros incompatíveis</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Editar macro mesclada</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Mesclar macros</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Digite um número inteiro válido</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Macros existentes</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Como mesclar macros?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Clique em + para adicionar macros da lista à esquerda.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Arraste as macros para colocá-las na ordem desejada.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Dê um nome à macro mesclada e clique em mesclar.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Macros a mesclar</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Nome da macro mesclada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Unificar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Arraste para ordenar</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Digite um número inteiro válido maior que 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Intervalo (s)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Velocidade de execução</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Atrasar o próximo script em (s)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Unificar %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Você não poderá configurar as opções de uma macro unificada</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>O nome não pode ficar vazio</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Já existe uma macro com o mesmo nome</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Este é um nome de arquivo reservado</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nome da macro</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Criada em</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Gerenciador de macros do %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>O loop da macro deve ser executado pelo menos uma vez</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Nenhum temporizador definido para executar a macro</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Informe um nome para a macro. As alterações não foram salvas.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>O nome da macro não pode conter os seguintes caracteres</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Nenhuma operação foi realizada</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Pare a macro em execução para iniciar outra</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 macros importadas com sucesso.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Macros exportadas com sucesso.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Não é possível importar o arquivo de macro</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 macro importada com sucesso.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Macro unificada com sucesso</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Processando macros</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Excluir uma macro dependente?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Excluir mesmo assim</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Não excluir</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Excluir macro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Deseja excluir a macro selecionada?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Gravar nova macro</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Nenhuma macro</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Grave ou importe macros para automatizar tarefas chatas no jogo. Você também pode importar macros do Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Executar a macro ao iniciar o player</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Configurações de mesclagem</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Gravador de macros do Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Descartar as alterações e fechar esta janela?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Repetir execução</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Repetir ação</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>vez(es)</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Por uma duração de</translation>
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
        <translation>Infinitamente até ser parada</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Intervalo entre execuções</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Outras configurações</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Após</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>minutos, reiniciar o Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Não mostrar a janela de macros ao fim da execução</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Este atalho já está sendo usado por outra macro</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Pare a gravação primeiro</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Analógico esquerdo</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Analógico direito</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS para cima</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS para baixo</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS para a esquerda</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS para a direita</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS para cima</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS para baixo</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS para a esquerda</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS para a direita</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Padrão do Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Reinicie o computador</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>É necessário reiniciar o computador para que as alterações tenham efeito.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>PrintScreen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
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
        <translation>Separador</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Num ,</translation>
    </message>
    <message>
        <source>Macros could not be exported. Check that the folder can be written and has room.</source>
        <translation>Não foi possível exportar as macros. Verifique se a pasta pode ser gravada e tem espaço.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>Não foi possível importar %1 macro.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>Não foi possível importar %1 macros.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>A gravação foi interrompida: ela atingiu o tamanho máximo que uma macro pode ter.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Não foi possível unificar a macro: ela ficaria maior do que uma macro pode ser.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Não foi possível salvar a gravação.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>A macro não foi excluída: a macro mesclada &quot;%1&quot; a executa e não pode se tornar uma macro simples.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Não foi possível salvar sua escolha: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Não foi possível salvar as alterações: não é possível gravar na pasta de macros.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>As alterações não foram salvas: as macros foram alteradas em outra instância.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Atalho já usado por outra macro, por isso importado sem ele: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>As alterações não foram salvas: a macro &quot;%1&quot; foi alterada ou excluída em outra instância.</translation>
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
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultrawide</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>O intervalo de largura suportado é: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>O intervalo de altura suportado é: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Resolução recomendada</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>OBSERVAÇÃO: os controles de teclado nessas resoluções são compatíveis apenas com Wild Rift. Em outros jogos, podem não funcionar como esperado.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Densidade de pixels</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>O intervalo de DPI suportado é: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>OBSERVAÇÃO: alterar o DPI pode afetar sua experiência de jogo.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Estilo do cursor do mouse</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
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
        <translation>Modo do motor gráfico</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modo avançado</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Modo legado</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Renderizador gráfico</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Renderizador da interface</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>Texturas ASTC (Beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Decodificação por software</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Decodificação por hardware</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>A decodificação por hardware não está disponível; será usada a decodificação por software</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Configurações de GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU em uso</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Preferir GPU dedicada (para GPUs NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Reiniciando</translation>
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
        <translation>Para que as alterações valham nas outras instâncias em execução, reinicie-as manualmente.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Alocação de CPU</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Alto (%1 núcleos)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Médio (%1 núcleos)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Baixo (1 núcleo)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>O Tallowmers está limitado a 1 núcleo de CPU. Para usar mais núcleos, ative a virtualização assistida por hardware.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Atribuir todos os núcleos ao Tallowmers deixará o sistema lento</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Ver solução</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Alocação de memória</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>O intervalo de RAM suportado é: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Modo de desempenho</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Alto desempenho</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Pouca memória</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Esta configuração se aplica a todas as instâncias</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Ativar alta taxa de quadros</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Ativar VSync (evita cortes na tela)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Mostrar FPS durante o jogo</translation>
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
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Não foi possível salvar as alterações desta guia. Descartá-las e sair da guia?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Não foi possível salvar algumas alterações. Descartá-las e fechar as configurações?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Tem certeza de que deseja descartar as alterações e fechar as configurações?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <source>Please choose a file</source>
        <translation>Escolha um arquivo</translation>
    </message>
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
        <translation>%1 vez</translation>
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
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Não foi possível salvar a captura de tela: nenhuma pasta de mídia foi definida</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Não foi possível salvar a captura de tela em %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>Não foi possível ler a macro &quot;%1&quot;, por isso ela não foi reproduzida.</translation>
    </message>
</context>
</TS>

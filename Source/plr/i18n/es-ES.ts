<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Stick del mando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Teclado y ratón</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Asignación de teclas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Mostrar teclas en pantalla</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Los cambios se guardarán automáticamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Ajustes del D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Radio 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Radio 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Tiempo de activación</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Velocidad de activación</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Radio de zona muerta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Modificador de velocidad 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Modificador de velocidad 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Ajustes de desplazamiento por borde</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Velocidad X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Velocidad Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Margen activo X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Margen activo Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Factor de aceleración</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Retraso de reinicio</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Espera antes de acelerar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Desplazamiento por borde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Ajustes de vista libre</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Tecla arriba</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Tecla abajo</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Tecla izquierda</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Tecla derecha</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Velocidad de deslizamiento</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Retraso de reinicio en el borde</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Vista libre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Ajustes del D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Héroe de prueba</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Coloca el héroe de prueba en el centro de la pantalla para calibrar</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Cancelar movimiento</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Coloca el punto sobre la tecla de cancelar</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Cancelar habilidad activado</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Posición del héroe de prueba X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Posición del héroe de prueba Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Velocidad del héroe</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Héroe</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Ajustes de habilidad MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Cancelar habilidad</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Detener D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Ajustes de apuntar, girar y disparar</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Modo de mirar alrededor</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Coloca el icono del ojo sobre el control de mirar alrededor si existe</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Vista libre activada</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Disparar con clic izquierdo</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Coloca el icono de disparo sobre el control de disparar en la pantalla</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Disparar al hacer clic activado</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Sensibilidad del ratón X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Sensibilidad del ratón Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Ajustes finos</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Aceleración del ratón</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Detener</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Posición de vista libre X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Posición de vista libre Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Posición de acción X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Posición de acción Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Ajustes de rotación</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>En sentido horario</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>En sentido antihorario</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Origen X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Origen Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>Radio X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Ajustes finos de rotación</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Crear perfil nuevo</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Ajustes del script</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Tecla del script</translation>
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
        <translation>Ajustes de desplazamiento</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Ajustes de deslizamiento</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Deslizar hacia arriba</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Deslizar hacia abajo</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Deslizar a la izquierda</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Deslizar a la derecha</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Deslizar y mantener</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Ajustes de toque</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Tecla de toque</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Ajustes de toque repetido</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Repetir hasta soltar la tecla</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Ajustes de inclinación</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Inclinación X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Inclinación Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Radio de inclinación</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Ángulo máximo de inclinación</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Restablecer automáticamente</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Error: nombre de esquema no válido</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Error: el nombre del esquema no puede contener</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Eliminar esquema</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>¿Seguro que quieres eliminar este esquema de controles?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Controles de juego de Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>¿Quieres guardar los cambios de los controles del juego y cerrar?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Crea o edita aquí los controles del mando.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor de controles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Esquema de controles</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Actualizar controles</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Actualizar esquemas de controles</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Se actualizarán todos los esquemas de controles de Tallowmers. Se eliminarán las ediciones anteriores.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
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
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Añadir controles</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Arrastra las acciones a la pantalla para asignar teclas. Clic derecho para ajustar.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Punto de toque</translation>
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
        <translation>Apuntar, girar y disparar</translation>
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
        <translation>Panel de habilidad MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Acciones de la configuración actual</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>El esquema seleccionado volverá al esquema predeterminado de Tallowmers y se perderán todos tus cambios.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Esquema de controles incompatible</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Solo puedes importar esquemas de controles exportados desde Tallowmers 4.180 o posterior.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Ajustes de zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Tecla modificadora</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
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
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Ventana de importación de esquemas</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Importar esquemas</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>El esquema se importará como</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>El esquema ya existe, escribe un nombre nuevo</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Lista de comandos de script no válida.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Crea un script propio que realice una serie de acciones con solo pulsar una tecla</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Guía de scripts</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Botón X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Botón X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Los controles del juego cambiaron mientras los editabas. Tus cambios no se guardaron: cierra el editor y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>No se pudieron guardar los cambios.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Esquemas exportados correctamente</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Esquemas importados correctamente</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Se produjo un error inesperado al actualizar los controles.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Por ahora no hay esquemas de controles disponibles para esta aplicación.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>Se ha actualizado el CFG</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Los controles de juego de esta aplicación están en un formato que el editor no puede leer. Siguen funcionando, pero los cambios hechos aquí no se pueden guardar.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Controlar con</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>CRUCETA</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stick izquierdo</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Stick derecho</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Control de vista libre</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Ajustes de habilidad</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Lanzamiento rápido</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Pulsa y suelta la tecla del control para lanzar hechizos</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Lanzamiento automático</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Pulsa y suelta la tecla del control para lanzar hechizos al enemigo más cercano</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Lanzamiento manual</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Pulsa y suelta la tecla del control y luego haz clic izquierdo para lanzar hechizos</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Detener el movimiento</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Si está marcado, el héroe dejará de moverse en cuanto se lance el hechizo.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Más ajustes</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Activar la acción con</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Pulsación larga</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>No se pudieron exportar los esquemas: el archivo no se puede escribir ahí.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>No se pudieron guardar los cambios: no se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>No se pudieron guardar los cambios: el disco está lleno.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>No se pudieron guardar los cambios: los controles del juego serían demasiado grandes para cargarlos.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Importando esquemas...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Guardando los controles del juego...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Los controles del juego cambiaron mientras los editabas. Tus cambios no se guardaron.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Tu elección no se guardó: los controles del juego cambiaron mientras tanto.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>No se puede importar este archivo</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>No se pudieron guardar los cambios: habría %1 esquemas de controles, y como máximo se pueden cargar %2.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>No se pudieron guardar los cambios: el esquema «%1» tendría %2 controles, y como máximo se pueden cargar %3.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>No se pudieron guardar los cambios: el control %1 del esquema «%2» no se puede cargar.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>No se puede importar este archivo: ocupa %1 MB, y como máximo se pueden cargar %2 MB.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>No se puede importar este archivo: contiene %1 esquemas de controles, y como máximo se pueden cargar %2.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>No se puede importar este archivo: su esquema «%1» contiene %2 controles, y como máximo se pueden cargar %3.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>No se puede importar este archivo: contiene más de lo que los controles del juego pueden cargar.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>No se puede importar este archivo: no contiene controles del juego.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Un esquema puede contener como máximo %1 controles. Elimina uno antes de añadir otro.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Los controles del juego de una aplicación pueden contener como máximo %1 esquemas de controles. Elimina uno antes de añadir otro.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Los controles del juego de una aplicación pueden contener como máximo %1 esquemas de controles: con esta importación serían %2. Marca menos o elimina esquemas primero.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>No se puede importar este archivo: el control %1 de su esquema «%2» no se puede cargar.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Controles del juego</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Controles en pantalla</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Controles para</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Teclado y ratón</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Sensibilidad del ratón</translation>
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
        <translation>Abrir editor avanzado</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Botón X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Botón X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Rueda abajo</translation>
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
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Tienes la versión más reciente</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Sitio de soporte</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>El uso de Tallowmers está sujeto a sus %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condiciones de uso</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Conectar a Android en 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>No se pudo cambiar la ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Interfaz binaria de aplicación (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Puente de depuración de Android</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Activa ADB solo cuando lo necesites: cualquier programa de este equipo podrá controlar Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Depuración de entrada</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Mostrar respuesta visual al tocar</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Mostrar ubicación del puntero para los datos táctiles actuales</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Altavoces</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Abrir carpeta multimedia</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>El escritorio no pudo abrir la carpeta multimedia. Tus archivos multimedia se guardan en:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>No se pudo crear la carpeta multimedia:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>La acción se reanudará tras el arranque</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>No se puede escribir en la carpeta:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Cambios del perfil de dispositivo guardados</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>No se pudo cambiar el perfil de dispositivo</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Cambios del acceso root guardados</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>No se pudo activar el acceso root</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Perfil de dispositivo</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Cambiar esto eliminará los datos del framework de Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Se produjo un error al obtener los perfiles. Comprueba que tu conexión a Internet funcione.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Operador de red</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Acceso root</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Activar acceso root</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>El acceso root permite a las apps cambiar el sistema. Actívalo solo si confías en las apps que instalas.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Elegir archivo(s)</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Detección de mando</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Permitir que Tallowmers se conecte con tu mando</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Permitir a los juegos acceso directo a tu mando</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Juega a juegos de Android al instante</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>con tecnología en la nube</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>No requiere descarga</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Sin limitaciones del dispositivo</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Juegos nuevos cada semana</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Probar Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Tus archivos multimedia se guardarán automáticamente en la Galería de Android y en la carpeta siguiente. Puedes elegir una carpeta personalizada.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Usar la actual</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>No se pudo cambiar el idioma</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers no tiene los permisos necesarios para guardar en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Permitir que Tallowmers se conecte con Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Crear accesos directos en el escritorio tras instalar apps</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Comportamiento de la tecla ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Desbloquear cursor del ratón</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Carpeta multimedia</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Cambiar ruta</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Permitir que Tallowmers acceda a las carpetas Imágenes y Documentos de Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Imagen traducida</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Error de traducción</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Se ha producido un error inesperado. Comprueba tu conexión a Internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Volver a intentarlo</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Captura de pantalla guardada</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Ver en la carpeta de Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Ver en la Galería</translation>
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
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>No se pudieron guardar los cambios: el disco está lleno. Libere espacio e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>No se pudieron guardar los cambios: no se puede escribir en la carpeta de configuración.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>No se pudieron guardar los cambios. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Acciones de ventana</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Acciones del sistema</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Silenciar/Activar sonido</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Hacer captura de pantalla</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Acciones de Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>Apps recientes</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Controles del juego</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Alternar controles del juego</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Editor de controles</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Modo ecológico</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Mostrar/ocultar controles en pantalla</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Bloquear/desbloquear cursor del ratón</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Abrir carpeta multimedia</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Abrir gestor de macros</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Gestor de instancias múltiples</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Sincronizar operaciones</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Instalar APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Reanudar/pausar sincronización</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Liberar memoria</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Establecer ubicación</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Traducción de pantalla</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Escribe una secuencia de teclas para asignarla como atajo de la acción</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Este atajo ya se usa para otra acción</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar predeterminado</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>¿Seguro que quieres restaurar las teclas predeterminadas de los atajos?</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Esta pregunta se volverá a hacer: no se puede escribir el archivo de configuración.</translation>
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
        <translation>Seleccionar carpeta de destino</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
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
        <translation>Ya existe una macro con el mismo nombre.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Macros incompatibles</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Editar macro combinada</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Combinar macros</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Introduce un número entero válido</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Macros existentes</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>¿Cómo combinar macros?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Haz clic en + para añadir macros de la lista de la izquierda.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Arrastra las macros para ordenarlas como quieras.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Pon un nombre a la macro combinada y haz clic en combinar.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Macros para combinar</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Nombre de la macro combinada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Unificar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Arrastra para ordenar</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Introduce un número entero válido mayor que 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Intervalo (s)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Velocidad de ejecución</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Retrasar el siguiente script (s)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Unificar %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>No podrás configurar los ajustes de una macro unificada</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>El nombre no puede estar vacío</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Ya existe una macro con el mismo nombre</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Este es un nombre de archivo reservado</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nombre de la macro</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creada el</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Administrador de macros de %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>El bucle de la macro debe ejecutarse al menos una vez</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>No hay temporizador para ejecutar la macro</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Indica un nombre para la macro. Los cambios no se guardaron.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>El nombre de la macro no puede contener los siguientes caracteres</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>No se realizó ninguna operación</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Detén la macro en ejecución para iniciar otra</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 macros importadas correctamente.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Macros exportadas correctamente.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>No se puede importar el archivo de macro</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 macro importada correctamente.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Macro unificada correctamente</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Procesando macros</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>¿Eliminar una macro dependiente?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Eliminar de todos modos</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>¿Quieres eliminar la macro seleccionada?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Grabar nueva macro</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>No hay macros</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Graba o importa macros para automatizar tareas aburridas en el juego. También puedes importar macros de Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Ejecutar la macro al iniciar el reproductor</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Ajustes de combinación</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Grabador de macros de Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>¿Descartar los cambios y cerrar esta ventana?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Repetir ejecución</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Repetir acción</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>vez/veces</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Durante</translation>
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
        <translation>Indefinidamente hasta que se detenga</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Intervalo entre ejecuciones</translation>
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
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después de</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>minutos, reiniciar Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>No mostrar la ventana de macros al terminar la ejecución</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Este atajo ya se usa para otra macro</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Detén primero la grabación</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Joystick izquierdo</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Joystick derecho</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS arriba</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS abajo</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS izquierda</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS derecha</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS arriba</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS abajo</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS izquierda</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS derecha</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Predeterminado de Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Reinicia el equipo</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>El equipo debe reiniciarse para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>RePág</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>AvPág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ImpPnt</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Num .</translation>
    </message>
    <message>
        <source>Macros could not be exported. Check that the folder can be written and has room.</source>
        <translation>No se pudieron exportar las macros. Comprueba que la carpeta se pueda escribir y tenga espacio.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>No se pudo importar %1 macro.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>No se pudieron importar %1 macros.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>La grabación se ha detenido: ha alcanzado el tamaño máximo que puede tener una macro.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>No se pudo unificar la macro: sería más grande de lo que puede ser una macro.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>No se ha podido guardar la grabación.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>La macro no se ha eliminado: la macro combinada &quot;%1&quot; la ejecuta y no puede convertirse en una macro simple.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>No se ha podido guardar tu elección: no se puede escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>No se pudieron guardar los cambios: no se puede escribir en la carpeta de macros.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>No se guardaron los cambios: las macros se cambiaron en otra instancia.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>El atajo ya se usa para otra macro, por eso se importó sin él: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>No se guardaron los cambios: la macro &quot;%1&quot; se cambió o se eliminó en otra instancia.</translation>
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
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultrapanorámica</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>El rango admitido para el ancho es: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>El rango admitido para el alto es: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Resolución recomendada</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>NOTA: Los controles de teclado en estas resoluciones solo se admiten en Wild Rift. En otros juegos pueden no funcionar como se espera.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Densidad de píxeles</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>El rango de DPI admitido es: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>NOTA: Cambiar los DPI puede afectar a tu experiencia de juego.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Estilo del cursor</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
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
        <translation>Modo del motor gráfico</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Modo heredado</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Renderizador gráfico</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Renderizador de interfaz</translation>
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
        <translation>Texturas ASTC (beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Decodificación por software</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Decodificación por hardware</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>La decodificación por hardware no está disponible; se usará la de software</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Configuración de GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU en uso</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Preferir GPU dedicada (para GPU NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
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
        <translation>Algunos cambios se aplicarán en el próximo inicio</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>Para que los cambios se apliquen en otras instancias en ejecución, reinícialas manualmente.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Asignación de CPU</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Alto (%1 núcleos)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Medio (%1 núcleos)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Bajo (1 núcleo)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers solo puede usar 1 núcleo de CPU. Para usar más núcleos, activa la virtualización asistida por hardware.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Asignar todos los núcleos a Tallowmers ralentizará todo el sistema</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Ver solución</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Asignación de memoria</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>El rango de RAM admitido es: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Modo de rendimiento</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Alto rendimiento</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Poca memoria</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Este ajuste se aplica a todas las instancias</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Activar alta velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Activar VSync (evita el tearing)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Mostrar FPS durante el juego</translation>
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
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>No se pudieron guardar los cambios de esta pestaña. ¿Descartarlos y salir de la pestaña?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>No se pudieron guardar algunos de los cambios. ¿Descartarlos y cerrar la configuración?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>¿Seguro que desea descartar los cambios y cerrar la configuración?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <source>Please choose a file</source>
        <translation>Elija un archivo</translation>
    </message>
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
        <translation>%1 vez</translation>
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
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>No se pudo guardar la captura de pantalla: no hay ninguna carpeta multimedia configurada</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>No se pudo guardar la captura de pantalla en %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>No se pudo leer la macro &quot;%1&quot;, por lo que no se reprodujo.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Стик геймпада</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Клавиатура и мышь</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Назначение клавиш</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Показывать клавиши на экране</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Изменения сохранятся автоматически</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Настройки D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Радиус 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Радиус 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Время активации</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Скорость активации</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Радиус мёртвой зоны</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Модификатор скорости 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Модификатор скорости 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Настройки прокрутки у края</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Скорость по X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Скорость по Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Активное поле по X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Активное поле по Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Коэффициент ускорения</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Задержка сброса</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Ожидание перед ускорением</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Прокрутка у края</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Настройки свободного обзора</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Клавиша вверх</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Клавиша вниз</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Клавиша влево</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Клавиша вправо</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Скорость свайпа</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Задержка сброса у края</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Свободный обзор</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Настройки D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Макет героя</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Поместите макет героя в центр экрана для калибровки</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Отмена движения</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Поместите точку на клавишу отмены</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Отмена навыка включена</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Позиция макета X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Позиция макета Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Скорость героя</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Герой</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Настройки навыка MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Отмена навыка</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Остановить D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Настройки прицела, обзора и стрельбы</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Режим осмотра</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Поместите значок глаза на элемент осмотра, если он есть</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Свободный обзор включён</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Стрельба левой кнопкой</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Поместите значок выстрела на элемент стрельбы на экране</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Стрельба по щелчку включена</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Чувствительность мыши X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Чувствительность мыши Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Тонкая настройка</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Ускорение мыши</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Старт/Стоп</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Позиция свободного обзора X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Позиция свободного обзора Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Позиция действия X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Позиция действия Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Настройки вращения</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Центр X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Центр Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>Радиус X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Тонкая настройка вращения</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Создать профиль</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Настройки скрипта</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Клавиша скрипта</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Скрипт X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Скрипт Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Настройки прокрутки</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Прокрутка X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Прокрутка Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Переопределить</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Настройки свайпа</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Свайп вверх</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Свайп вниз</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Свайп влево</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Свайп вправо</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Свайп с удержанием</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Настройки нажатия</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Клавиша нажатия</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Настройки повторного нажатия</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Повторять до отпускания клавиши</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Настройки наклона</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Наклон X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Наклон Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Радиус наклона</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Максимальный угол наклона</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Автосброс</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Ошибка: недопустимое имя схемы</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Ошибка: имя схемы не может содержать</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Удалить схему</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Удалить эту схему управления?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Игровое управление Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Сохранить изменения игрового управления и закрыть?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Изменения сохранены</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Здесь можно создать или изменить управление геймпадом.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Редактор управления</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Схема управления</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Обновить управление</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Обновить схемы управления</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Все схемы управления Tallowmers будут обновлены. Прежние изменения будут удалены.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Добавить элементы</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Перетащите действия на экран, чтобы назначить клавиши. Правый щелчок — точная настройка.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Точка нажатия</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Повторное нажатие</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Прицел, обзор и стрельба</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Свайп</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>Панель навыка MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Действия с текущей конфигурацией</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Выбранная схема будет сброшена к стандартной схеме Tallowmers, все ваши изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Несовместимая схема управления</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Можно импортировать только схемы, экспортированные из Tallowmers 4.180 и новее.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Настройки масштаба</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Клавиша-модификатор</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Экспорт схем</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Окно импорта схем</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Импорт схем</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Схема будет импортирована как</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Схема уже есть, введите новое имя</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Недопустимый список команд скрипта.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Редактор скриптов</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Создайте свой скрипт, выполняющий набор действий по нажатию клавиши</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Руководство по скриптам</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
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
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый щелчок</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый щелчок</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Средний щелчок</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Кнопка X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Кнопка X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Управление игрой изменилось, пока вы его редактировали. Изменения не сохранены: закройте редактор и откройте его снова.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Не удалось сохранить изменения.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Схемы успешно экспортированы</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Схемы успешно импортированы</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>При обновлении управления произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Для этого приложения пока нет схем управления.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG обновлён</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Управление игрой этого приложения записано в виде, который редактор не может прочитать. Оно продолжает работать, но изменения, сделанные здесь, сохранить нельзя.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>КРЕСТОВИНА</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Левый стик</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Правый стик</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Управление свободным обзором</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Настройки навыка</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Быстрое применение</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Нажмите и отпустите клавишу элемента, чтобы применить заклинание</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Автоприменение</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Нажмите и отпустите клавишу элемента, чтобы применить заклинание к ближайшему врагу</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Ручное применение</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Нажмите и отпустите клавишу элемента, затем щёлкните левой кнопкой мыши, чтобы применить заклинание</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Остановить движение</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Если отмечено, герой остановится сразу после применения заклинания.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Срабатывание по</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Долгое нажатие</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Не удалось экспортировать схемы: файл нельзя записать в это место.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Не удалось сохранить изменения: в папку нельзя записать.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Не удалось сохранить изменения: диск заполнен.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Не удалось сохранить изменения: игровое управление стало бы слишком большим для загрузки.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Импорт схем...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Сохранение игрового управления...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Управление игрой изменилось, пока вы его редактировали. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Ваш выбор не сохранён: управление игрой тем временем изменилось.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Не удаётся импортировать этот файл</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Не удалось сохранить изменения: схем управления стало бы %1, а загрузить можно не более %2.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Не удалось сохранить изменения: в схеме «%1» стало бы %2 элементов управления, а загрузить можно не более %3.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Не удалось сохранить изменения: элемент управления %1 схемы «%2» невозможно загрузить.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Не удаётся импортировать этот файл: его размер %1 МБ, а загрузить можно не более %2 МБ.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Не удаётся импортировать этот файл: в нём %1 схем управления, а загрузить можно не более %2.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Не удаётся импортировать этот файл: в его схеме «%1» %2 элементов управления, а загрузить можно не более %3.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Не удаётся импортировать этот файл: в нём больше, чем может загрузить игровое управление.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Не удаётся импортировать этот файл: в нём нет игрового управления.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Схема может содержать не более %1 элементов управления. Удалите один, прежде чем добавить другой.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Игровое управление приложения может содержать не более %1 схем управления. Удалите одну, прежде чем добавить другую.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Игровое управление приложения может содержать не более %1 схем управления: после этого импорта их стало бы %2. Отметьте меньше или сначала удалите схемы.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Не удаётся импортировать этот файл: элемент управления %1 его схемы «%2» невозможно загрузить.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Игровое управление</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Элементы на экране</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Управление для</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Клавиатура и мышь</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Чувствительность мыши</translation>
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
        <translation>Открыть расширенный редактор</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Кнопка X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Кнопка X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Колесо вниз</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>Невозможно запустить несколько макросов</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>Одновременно можно воспроизводить только один макрос</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>Синхронные действия</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>Нет экземпляров для синхронизации.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>Запустите другие экземпляры, чтобы начать синхронизацию.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>Открыть менеджер экземпляров.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>Начать синхронизацию</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Остановить синхронизацию</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>Приостановить синхронизацию</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>Возобновить синхронизацию</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>available</source>
        <translation>доступно</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>У вас последняя версия</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Скачать обновление</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Сайт поддержки</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Использование Tallowmers регулируется его %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Условия использования</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Подключение к Android по адресу 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Изменения сохранены</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Не удалось переключить ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Двоичный интерфейс приложений (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Отладочный мост Android</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Включайте ADB только при необходимости: любая программа на этом компьютере сможет управлять Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Отладка ввода</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Показывать нажатия</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Показывать положение указателя для текущих касаний</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Динамики</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Открыть папку мультимедиа</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Не удалось открыть папку мультимедиа средствами рабочего стола. Ваши медиафайлы сохраняются в папке:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Не удалось создать папку мультимедиа:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>Действие продолжится после загрузки</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>Совет: нажмите сочетание клавиш из подсказки кнопки, чтобы использовать её без мыши.</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>Совет: используйте игровое управление, чтобы играть с клавиатуры и мыши.</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>Совет: экорежим снижает частоту кадров, чтобы экономить энергию во время игры.</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>Совет: перетащите APK-файл в окно, чтобы установить его.</translation>
    </message>
    <message>
        <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
        <translation>Совет: перетащите фото и видео в окно, чтобы передать их в Android.</translation>
    </message>
    <message>
        <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
        <translation>Совет: запускайте несколько экземпляров одновременно с помощью диспетчера экземпляров.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Starting Tallowmers, please wait.</source>
        <translation>Запуск Tallowmers, подождите.</translation>
    </message>
</context>
<context>
    <name>PlrCoreSvc</name>
    <message>
        <source>Tallowmers is making some changes</source>
        <translation>Tallowmers вносит изменения</translation>
    </message>
    <message>
        <source>Changes required to launch</source>
        <translation>Для запуска нужны изменения</translation>
    </message>
    <message>
        <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
        <translation>Tallowmers нужно внести изменения перед запуском, так как некоторые файлы Windows недавно обновились. Это может занять несколько минут.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers. Please send a problem report.</source>
        <translation>Не удаётся запустить Tallowmers. Отправьте отчёт о проблеме.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Failed to launch</source>
        <translation>Не удалось запустить</translation>
    </message>
    <message>
        <source>To use Tallowmers 5, please disable Hyper-V first.</source>
        <translation>Чтобы использовать Tallowmers 5, сначала отключите Hyper-V.</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>Смотреть вопросы и ответы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Не удаётся запустить Tallowmers</translation>
    </message>
    <message>
        <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
        <translation>Tallowmers не может запуститься: на компьютере отключена аппаратная виртуализация. Её можно включить в BIOS.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Посмотреть решение</translation>
    </message>
    <message>
        <source>Hyper-V inaccessible</source>
        <translation>Hyper-V недоступен</translation>
    </message>
    <message>
        <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
        <translation>Разрешить текущему пользователю использовать Hyper-V? Потребуется перезагрузка.</translation>
    </message>
    <message>
        <source>Grant And Restart</source>
        <translation>Разрешить и перезагрузить</translation>
    </message>
    <message>
        <source>Incompatible Windows settings</source>
        <translation>Несовместимые настройки Windows</translation>
    </message>
    <message>
        <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
        <translation>Чтобы запустить Tallowmers, измените настройки Windows или установите новую версию Tallowmers 5. Подробнее о вариантах — в разделе часто задаваемых вопросов.</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>Открыть вопросы и ответы</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>Непредвиденное завершение работы. Отправьте отчёт о проблеме.</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>В папку нельзя записать:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Изменения профиля устройства сохранены</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Не удалось сменить профиль устройства</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Изменения root-доступа сохранены</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Не удалось включить root-доступ</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Изменения сохранены</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Профиль устройства</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Изменение удалит данные фреймворка Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Не удалось загрузить профили. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Оператор сети</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Root-доступ</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Включить root-доступ</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Root-доступ позволяет приложениям изменять систему. Включайте его, только если доверяете приложениям.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Выберите файлы</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Выберите папку</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Обнаружение геймпада</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Разрешить Tallowmers подключаться к геймпаду</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Разрешить играм прямой доступ к геймпаду</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Играйте в игры для Android мгновенно</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>на базе облака</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Без загрузки</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Без ограничений устройства</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Новые игры каждую неделю</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Попробовать Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Ваши медиафайлы будут автоматически сохраняться в галерее Android и в папке ниже. Вы можете выбрать другую папку.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Использовать текущую</translation>
    </message>
</context>
<context>
    <name>PlrPopups</name>
    <message>
        <source>Do not show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Изменения сохранены</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Не удалось сменить язык</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>У Tallowmers нет прав на сохранение в выбранную папку</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Разрешить Tallowmers подключаться к Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Создавать ярлыки приложений на рабочем столе после установки</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Действие клавиши ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Разблокировать курсор мыши</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Папка мультимедиа</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Изменить путь</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Разрешить Tallowmers доступ к папкам Windows «Изображения» и «Документы»</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Переведенное изображение</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Ошибка перевода</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Произошла непредвиденная ошибка. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Снимок экрана сохранен</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Показать в папке Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Показать в галерее</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>Изменения сохранены</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Не удалось сохранить изменения: диск заполнен. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Не удалось сохранить изменения: в папку настроек нельзя записывать.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Не удалось сохранить изменения. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>Нельзя использовать сочетания клавиш Windows</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Действия с окном</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Системные действия</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Вкл./выкл. звук</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Сделать снимок экрана</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Действия Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главный экран</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Встряхнуть</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Недавние приложения</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Управление в игре</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Вкл./выкл. управление в игре</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Редактор управления</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Эко-режим</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Показать/скрыть экранное управление</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Блокировать/разблокировать курсор</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Открыть папку мультимедиа</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Открыть диспетчер макросов</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Диспетчер нескольких экземпляров</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Синхронизация действий</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Установить APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Запуск/пауза синхронизации</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Освободить память</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Задать местоположение</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Перевод экрана</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Изменения сохранены</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Нажмите сочетание клавиш, чтобы назначить его этому действию</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Это сочетание уже назначено другому действию</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить все по умолчанию</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Восстановить для всех сочетаний клавиши по умолчанию?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>PlrSidebar</name>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Lock mouse cursor</source>
        <translation>Заблокировать курсор</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Игровое управление</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Открыть диспетчер макросов</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Синхронные действия</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Освободить память</translation>
    </message>
    <message>
        <source>Install apk</source>
        <translation>Установить APK</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Сделать снимок экрана</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Открыть папку медиафайлов</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Встряхнуть</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Задать местоположение</translation>
    </message>
    <message>
        <source>Multi-instance Manager</source>
        <translation>Диспетчер экземпляров</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Экорежим</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Свернуть боковую панель</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Выключить/включить звук</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Eco FPS(1-30)</source>
        <translation>Эко FPS (1-30)</translation>
    </message>
</context>
<context>
    <name>PlrTopbar</name>
    <message>
        <source>Enjoyed playing %1 on %2?</source>
        <translation>Понравилось играть в %1 в %2?</translation>
    </message>
    <message>
        <source>Enjoyed playing on %1?</source>
        <translation>Понравилось играть в %1?</translation>
    </message>
    <message>
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>Расскажите о своих впечатлениях. Мы слушаем!</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Закрыть %1</translation>
    </message>
    <message>
        <source>Would you like to exit %1 ?</source>
        <translation>Выйти из %1?</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Недавние приложения</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Синхронные действия</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Критическое предупреждение о производительности</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Справка и поддержка</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Развернуть боковую панель</translation>
    </message>
    <message>
        <source>Support FAQs</source>
        <translation>Часто задаваемые вопросы</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Share feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Этот вопрос будет задан снова: не удаётся записать файл настроек.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Экспорт макроса</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Выберите папку назначения</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Импорт макроса</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Макрос с таким именем уже есть.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Несовместимые макросы</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Изменить объединённый макрос</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Объединить макросы</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Введите допустимое целое число</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Существующие макросы</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Как объединить макросы?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Нажмите +, чтобы добавить макросы из списка слева.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Перетащите макросы, чтобы расставить их в нужном порядке.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Дайте имя объединённому макросу и нажмите «Объединить».</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Макросы для объединения</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Имя объединённого макроса</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Унифицировать</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Перетащите для сортировки</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Введите допустимое целое число больше 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Интервал (с)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Скорость выполнения</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Задержка перед следующим скриптом (с)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Унифицировать %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Вы не сможете изменять настройки унифицированного макроса</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Имя не может быть пустым</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Макрос с таким именем уже существует</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Это зарезервированное имя файла</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Имя макроса</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Диспетчер макросов %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>Цикл макроса должен выполниться хотя бы один раз</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Не задано время выполнения макроса</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Укажите имя макроса. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Имя макроса не может содержать следующие символы</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Никаких действий не выполнено</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Остановите выполняемый макрос, чтобы запустить другой</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>Импортировано макросов: %1.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Макросы экспортированы.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Не удаётся импортировать файл макроса</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>Импортирован макрос: %1.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Макрос объединён</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Обработка макросов</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Удалить зависимый макрос?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Всё равно удалить</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Не удалять</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Удалить макрос</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Удалить выбранный макрос?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Записать новый макрос</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Нет макросов</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Записывайте или импортируйте макросы, чтобы автоматизировать рутинные действия в игре. Можно также импортировать макросы из Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Выполнять макрос при запуске проигрывателя</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Параметры объединения</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Запись макросов Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Отменить изменения и закрыть это окно?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Повтор выполнения</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Повторить действие</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>раз(а)</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>В течение</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>ЧЧ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>СС</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>Бесконечно до остановки</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Интервал между выполнениями</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Через</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>мин перезапустить Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Не показывать окно макросов по окончании выполнения</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Это сочетание клавиш уже используется другим макросом</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Сначала остановите запись</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Левый стик</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Правый стик</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS вверх</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS вниз</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS влево</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS вправо</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS вверх</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS вниз</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS влево</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS вправо</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>По умолчанию в Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Перезагрузите компьютер</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Чтобы изменения вступили в силу, необходимо перезагрузить компьютер.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезагрузить сейчас</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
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
        <translation>Пробел</translation>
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
        <translation>Влево</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>PrtScr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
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
        <translation>Разделитель</translation>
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
        <translation>Не удалось экспортировать макросы. Проверьте, что в папку можно записывать и в ней есть место.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>Не удалось импортировать макрос: %1.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>Не удалось импортировать макросы: %1.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>Запись остановлена: она достигла наибольшего размера, который может иметь макрос.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Не удалось объединить макрос: он стал бы больше, чем может быть макрос.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Не удалось сохранить запись.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>Макрос не удалён: объединённый макрос «%1» запускает его и не может стать обычным макросом.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Не удалось сохранить ваш выбор: не удаётся записать файл настроек.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Не удалось сохранить изменения: в папку макросов нельзя записывать.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Изменения не сохранены: макросы были изменены в другом экземпляре.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Сочетание клавиш уже используется другим макросом, поэтому импортировано без него: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Изменения не сохранены: макрос «%1» был изменён или удалён в другом экземпляре.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Изменения вступят в силу при следующем запуске</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Сверхширокий</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Допустимая ширина: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Допустимая высота: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Рекомендуемое разрешение</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>ПРИМЕЧАНИЕ: управление с клавиатуры при этих разрешениях поддерживается только в Wild Rift. В других играх оно может работать неправильно.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Плотность пикселей</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Допустимое значение DPI: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>ПРИМЕЧАНИЕ: изменение DPI может повлиять на игровой процесс.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Стиль курсора мыши</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системный</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Изменения вступят в силу при следующем запуске</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>Режим графического движка</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Расширенный режим</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Устаревший режим</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Графический рендерер</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Рендерер интерфейса</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программный</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>Текстуры ASTC (бета)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Программное декодирование</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Аппаратное декодирование</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Аппаратное декодирование недоступно, будет использовано программное</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Настройки GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>Используемый GPU</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Предпочитать дискретный GPU (для NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Перезапуск</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>Некоторые изменения вступят в силу при следующем запуске</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>Чтобы изменения применились к другим запущенным экземплярам, перезапустите их вручную.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Выделение ЦП</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Высокий (ядер: %1)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Средний (ядер: %1)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Низкий (1 ядро)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Сейчас Tallowmers может использовать только 1 ядро ЦП. Чтобы использовать больше ядер, включите аппаратную виртуализацию.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Выделение Tallowmers всех ядер замедлит работу всей системы</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Посмотреть решение</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Выделение памяти</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Допустимый объём ОЗУ: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Режим производительности</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Сбалансированный</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Высокая производительность</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Мало памяти</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Этот параметр применяется ко всем экземплярам</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Включить высокую частоту кадров</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Включить VSync (против разрывов)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Показывать FPS в игре</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>Отменить изменения и покинуть эту вкладку?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Перезапустить Tallowmers</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Для некоторых изменений нужен перезапуск Tallowmers. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Не удалось сохранить изменения на этой вкладке. Отменить их и покинуть вкладку?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Не удалось сохранить некоторые изменения. Отменить их и закрыть настройки?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Отменить изменения и закрыть настройки?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Не удаётся запустить Tallowmers</translation>
    </message>
    <message>
        <source>An unexpected error has occurred (Error code: %1).</source>
        <translation>Произошла непредвиденная ошибка (код ошибки: %1).</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>Не удаётся инициализировать графику.</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Press {%1} to exit fullscreen</source>
        <translation>Нажмите {%1}, чтобы выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Press {%1} to use mouse for look around.</source>
        <translation>Нажмите {%1}, чтобы осматриваться мышью.</translation>
    </message>
    <message>
        <source>Press {%1} to unlock mouse cursor</source>
        <translation>Нажмите {%1}, чтобы разблокировать курсор</translation>
    </message>
    <message>
        <source>Installing App</source>
        <translation>Установка приложения</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>К сожалению, не удалось установить это приложение. Проверьте установочный файл и повторите попытку.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>File(s) imported to Media Manager</source>
        <translation>Файлы импортированы в диспетчер медиафайлов</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>Не удалось импортировать некоторые файлы. Проверьте диспетчер медиафайлов</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Ошибка импорта файлов в диспетчер медиафайлов</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>Ошибка: импорт папок не поддерживается</translation>
    </message>
    <message>
        <source>%1 MB memory freed up</source>
        <translation>Освобождено %1 МБ памяти</translation>
    </message>
    <message>
        <source>Gamepad connected</source>
        <translation>Геймпад подключён</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 раз</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>Обнаружен геймпад</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>В Tallowmers можно играть в любимые игры с геймпадом.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Критическое предупреждение о производительности</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
        <translation>Tallowmers сейчас использует только 1 ядро процессора, так как аппаратная виртуализация отключена.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Посмотреть решение</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Не удалось сохранить снимок экрана: папка для медиафайлов не задана</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Не удалось сохранить снимок экрана в %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>Не удалось прочитать макрос «%1», поэтому он не был воспроизведён.</translation>
    </message>
</context>
</TS>

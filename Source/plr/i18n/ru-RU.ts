<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>Действие продолжится после загрузки</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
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
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>Больше не показывать</translation>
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
            <source>Screenshot saved: %1</source>
            <translation>Снимок экрана сохранён: %1</translation>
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
            <source>Tell us about your experience. We're listening!</source>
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
            <translation type="unfinished" />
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
            <translation>Изменения сохранены</translation>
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
            <translation>Изменения сохранены</translation>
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
            <translation>Изменения сохранены</translation>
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
            <translation>Изменения сохранены</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Сохранить изменения</translation>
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
            <translation>Изменения сохранены</translation>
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
            <translation>Нет</translation>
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
            <translation>Изменения вступят в силу при следующем запуске</translation>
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
            <translation>Производительность</translation>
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
            <translation>Некоторые изменения вступят в силу при следующем запуске</translation>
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
</TS>

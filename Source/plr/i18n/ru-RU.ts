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
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>سيُستأنف الإجراء بعد بدء التشغيل</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>تلميح: اضغط اختصار لوحة المفاتيح الظاهر في تلميح الزر لاستخدامه دون الفأرة.</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>تلميح: استخدم عناصر التحكم في الألعاب للعب باستخدام لوحة المفاتيح والفأرة.</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>تلميح: يخفض الوضع الاقتصادي معدل الإطارات لتوفير الطاقة أثناء اللعب.</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>تلميح: اسحب ملف APK إلى النافذة لتثبيته.</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>تلميح: أفلت الصور ومقاطع الفيديو في النافذة لمشاركتها مع Android.</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>تلميح: شغّل عدة نسخ جنبًا إلى جنب باستخدام مدير النسخ المتعددة.</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>جارٍ التحميل...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>جارٍ تشغيل Tallowmers، يرجى الانتظار.</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>يجري Tallowmers بعض التغييرات</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>يلزم إجراء تغييرات للتشغيل</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>يحتاج Tallowmers إلى إجراء بعض التغييرات للتشغيل لأن بعض ملفات Windows حُدِّثت مؤخرًا. قد يستغرق ذلك بضع دقائق.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>معرفة المزيد</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>تعذّر تشغيل Tallowmers. يرجى إرسال تقرير بالمشكلة.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>فشل التشغيل</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>لاستخدام Tallowmers 5، يرجى تعطيل Hyper-V أولًا.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>الاطلاع على الأسئلة الشائعة</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>تعذّر تشغيل Tallowmers</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>لا يمكن تشغيل Tallowmers لأن المحاكاة الافتراضية بمساعدة العتاد معطّلة على جهازك. يمكن تفعيلها من BIOS.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>عرض الحل</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>تعذّر الوصول إلى Hyper-V</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>هل تريد منح المستخدم الحالي إذن استخدام Hyper-V؟ ستلزم إعادة التشغيل.</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>منح الإذن وإعادة التشغيل</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>إعدادات Windows غير متوافقة</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>لتشغيل Tallowmers، يمكنك تغيير إعدادات Windows أو تثبيت إصدار جديد من Tallowmers 5. تشرح الأسئلة الشائعة خياراتك بالتفصيل.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>مراجعة الأسئلة الشائعة</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>توقف غير متوقع. يرجى إرسال تقرير بالمشكلة.</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>الإبلاغ عن المشكلة</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>عدم الإظهار مرة أخرى</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>لا يمكن استخدام اختصارات Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>تبديل ملء الشاشة</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>قفل مؤشر الفأرة</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>عناصر التحكم في الألعاب</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>فتح مدير وحدات الماكرو</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>عمليات المزامنة</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>تحرير الذاكرة</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>تثبيت APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>التقاط لقطة شاشة</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>فتح مجلد الوسائط</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>هزّ</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>تعيين الموقع</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>مدير النسخ المتعددة</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>الوضع الاقتصادي</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>الأحدث</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>تم حفظ لقطة الشاشة: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>المزيد</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>طي الشريط الجانبي</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>مستوى الصوت</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>كتم/إلغاء كتم الصوت</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>الصوت</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>إطارات الوضع الاقتصادي (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>هل استمتعت بلعب %1 على %2؟</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>هل استمتعت باللعب على %1؟</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>أخبرنا عن تجربتك. نحن نستمع!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>إغلاق %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>هل تريد الخروج من %1؟</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>التطبيقات الأخيرة</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>تشغيل/إيقاف مؤقت</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>عمليات المزامنة</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>تحذير أداء حرج</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>المساعدة والدعم</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>القائمة</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>تكبير</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>استعادة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>توسيع الشريط الجانبي</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>الأسئلة الشائعة</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>الإبلاغ عن مشكلة</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>التثبيت في المقدمة</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>مشاركة الملاحظات</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>تعذّر تشغيل Tallowmers</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>حدث خطأ غير متوقع (رمز الخطأ: %1).</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>تعذّرت تهيئة الرسومات.</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>اضغط {%1} للخروج من ملء الشاشة</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>اضغط {%1} لاستخدام الفأرة للنظر حولك.</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>اضغط {%1} لإلغاء قفل مؤشر الفأرة</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>جارٍ تثبيت التطبيق</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>خطأ في التثبيت</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>تعذّر تثبيت هذا التطبيق للأسف. يرجى التحقق من ملف التثبيت قبل المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>تم استيراد الملفات إلى مدير الوسائط</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>خطأ في استيراد بعض الملفات. راجع مدير الوسائط</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>خطأ في استيراد الملفات إلى مدير الوسائط</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>خطأ: استيراد المجلدات غير مدعوم</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>تم تحرير %1 ميغابايت من الذاكرة</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>تم توصيل وحدة التحكم</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>تم اكتشاف وحدة تحكم</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>يمكنك لعب ألعابك المفضلة باستخدام وحدة التحكم على Tallowmers.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>معرفة المزيد</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>عدم الإظهار مرة أخرى</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>تحذير أداء حرج</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>يقتصر Tallowmers حاليًا على استخدام نواة معالج واحدة لأن المحاكاة الافتراضية بمساعدة العتاد معطّلة.</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>عرض الحل</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>الأداء</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>الرسومات</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>الصوت</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>ذراع التحكم</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>التفضيلات</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>إعدادات الجهاز</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>الاختصارات</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>متقدم</translation>
        </message>
        <message>
            <source>About</source>
            <translation>حول</translation>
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
            <translation>تم حفظ التغييرات</translation>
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
            <translation>تم حفظ التغييرات</translation>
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
            <translation>تم حفظ التغييرات</translation>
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
            <translation>تم حفظ التغييرات</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>حفظ التغييرات</translation>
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
            <translation>تم حفظ التغييرات</translation>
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
            <translation>لا</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>ستُطبق التغييرات عند التشغيل التالي</translation>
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
            <translation>ستُطبق التغييرات عند التشغيل التالي</translation>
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
            <translation>الأداء</translation>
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
            <translation>ستُطبق بعض التغييرات عند التشغيل التالي</translation>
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
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>تجاهل التغييرات</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>هل تريد بالتأكيد تجاهل التغييرات ومغادرة علامة التبويب هذه؟</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>إعادة تشغيل Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>تتطلب بعض التغييرات إعادة تشغيل Tallowmers. هل تريد إعادة التشغيل الآن؟</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>إعادة التشغيل الآن</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>لا يمكن تشغيل عدة وحدات ماكرو</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>يمكن تشغيل وحدة ماكرو واحدة فقط في كل مرة</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>عمليات المزامنة</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>لا توجد نسخة قابلة للمزامنة.</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>شغّل المزيد من النسخ لبدء المزامنة.</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>افتح مدير النسخ.</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>بدء المزامنة</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>إيقاف المزامنة</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>إيقاف المزامنة مؤقتًا</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>استئناف المزامنة</translation>
        </message>
    </context>
</TS>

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
    </context>
</TS>

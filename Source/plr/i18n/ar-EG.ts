<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>عصا ذراع التحكم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>لوحة المفاتيح والماوس</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>ذراع التحكم</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>تعيين المفاتيح</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>إظهار المفاتيح على الشاشة</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>سيتم حفظ التغييرات تلقائيًا</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>True</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>False</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>إعدادات لوحة الاتجاهات</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>نصف القطر</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>نصف القطر 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>نصف القطر 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>وقت التفعيل</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>سرعة التفعيل</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>نصف قطر المنطقة الميتة</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>معدِّل السرعة 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>معدِّل السرعة 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>إعدادات التمرير من الحافة</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>السرعة على X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>السرعة على Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>الهامش النشط X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>الهامش النشط Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>معامل التسريع</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>تأخير إعادة الضبط</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>وقت الانتظار قبل التسريع</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>التمرير من الحافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>إعدادات النظر الحر</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>مفتاح أعلى</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>مفتاح أسفل</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>مفتاح يسار</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>مفتاح يمين</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>سرعة السحب</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>تأخير إعادة الضبط عند الحافة</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>النظر الحر</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>إعدادات لوحة اتجاهات MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>مجسم البطل</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>ضع مجسم البطل في وسط الشاشة للمعايرة</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>إلغاء الحركة</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>ضع النقطة على مفتاح الإلغاء</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>تفعيل إلغاء المهارة</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>موضع المجسم X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>موضع المجسم Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>سرعة البطل</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>لوحة اتجاهات MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>البطل</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>إعدادات مهارة MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>إلغاء المهارة</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>إيقاف لوحة اتجاهات MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>إعدادات التصويب والتحريك والإطلاق</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>وضع النظر حولك</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>ضع أيقونة العين على عنصر النظر حولك إن وُجد</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>تفعيل النظر الحر</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>الإطلاق بالنقر الأيسر</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>ضع أيقونة الإطلاق على عنصر إطلاق السلاح على الشاشة</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>تفعيل الإطلاق عند النقر</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>حساسية الماوس X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>حساسية الماوس Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>تعديلات دقيقة</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>تسارع الماوس</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>بدء/إيقاف</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>موضع النظر الحر X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>موضع النظر الحر Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>موضع الإجراء X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>موضع الإجراء Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>إعدادات التدوير</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>الأصل X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>الأصل Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>نصف القطر X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>زاوية البدء</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>تعديلات التدوير</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>إنشاء ملف تعريف جديد</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>إعدادات البرنامج النصي</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>مفتاح البرنامج النصي</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>البرنامج النصي X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>البرنامج النصي Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>إعدادات التمرير</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>التمرير X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>التمرير Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>السعة</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>تجاوز</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>التمرير</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>إعدادات السحب</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>اسحب لأعلى</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>اسحب لأسفل</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>اسحب لليسار</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>اسحب لليمين</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>اسحب مع الضغط المستمر</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>إعدادات النقر</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>مفتاح النقر</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>إعدادات النقر المتكرر</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>التكرار حتى تحرير المفتاح</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>إعدادات الإمالة</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>الإمالة X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>الإمالة Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>نصف قطر الإمالة</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>أقصى زاوية إمالة</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>إعادة الضبط التلقائية</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>خطأ: اسم المخطط غير صالح</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>خطأ: لا يمكن أن يحتوي اسم المخطط على</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>حذف المخطط</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>هل تريد بالتأكيد حذف مخطط التحكم هذا؟</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>عناصر التحكم في ألعاب Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>هل تريد حفظ التغييرات على عناصر التحكم في اللعبة والإغلاق؟</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>تم حفظ التغييرات</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>أنشئ عناصر التحكم بذراع التحكم أو عدّلها هنا.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>محرر عناصر التحكم</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>مخطط التحكم</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>تحديث عناصر التحكم</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>تحديث مخططات التحكم</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>سيتم تحديث جميع مخططات التحكم المقدمة من Tallowmers. ستتم إزالة أي تعديلات سابقة.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>إضافة عناصر تحكم</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>اسحب الإجراءات إلى الشاشة لتعيين المفاتيح. انقر بزر الماوس الأيمن لضبط الإعدادات.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>نقطة النقر</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>نقر متكرر</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>لوحة الاتجاهات</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>التصويب والتحريك والإطلاق</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>برنامج نصي</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>السحب</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>الإمالة</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>لوحة مهارات MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>التدوير</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>إجراءات التكوين الحالي</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>إعادة الضبط إلى الافتراضي</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>ستتم إعادة ضبط المخطط المحدد إلى المخطط الافتراضي من Tallowmers وستفقد جميع تغييراتك.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>مخطط تحكم غير متوافق</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>يمكنك فقط استيراد مخططات التحكم المصدّرة من Tallowmers الإصدار 4.180 فما فوق.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>اعرف السبب</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>إعدادات التكبير</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>مفتاح التعديل</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>التسارع</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>تصدير المخططات</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>نافذة استيراد المخططات</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>استيراد المخططات</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>سيتم استيراد المخطط باسم</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>المخطط موجود، أدخل اسمًا جديدًا</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>قائمة أوامر البرنامج النصي غير صالحة.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>محرر البرامج النصية</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>أنشئ برنامجًا نصيًا مخصصًا ينفّذ مجموعة من الإجراءات بنقرة زر</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>دليل البرامج النصية</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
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
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقر بالزر الأيمن</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقر بالزر الأيسر</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>نقر بالزر الأوسط</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>الزر X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>الزر X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>تغيّرت عناصر التحكم في اللعبة أثناء تعديلها. لم يتم حفظ تغييراتك: أغلق المحرر وافتحه مجددًا.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>تعذّر حفظ تغييراتك.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>تم تصدير المخططات بنجاح</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>تم استيراد المخططات بنجاح</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>حدث خطأ غير متوقع أثناء تحديث عناصر التحكم.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>لا تتوفر حاليًا مخططات تحكم لهذا التطبيق.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>تم تحديث CFG</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>عناصر التحكم في اللعبة لهذا التطبيق بصيغة لا يستطيع المحرر قراءتها. ستواصل العمل، لكن لا يمكن حفظ التغييرات التي تُجرى هنا.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>التحكم باستخدام</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>لوحة الاتجاهات</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>العصا اليسرى</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>العصا اليمنى</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>التحكم في النظر الحر</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>إعدادات المهارة</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>إلقاء سريع</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>اضغط على مفتاح التحكم ثم حرّره لإلقاء التعاويذ</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>إلقاء تلقائي</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>اضغط على مفتاح التحكم ثم حرّره لإلقاء التعاويذ على أقرب عدو</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>إلقاء يدوي</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>اضغط على مفتاح التحكم ثم حرّره، ثم انقر بزر الماوس الأيسر لإلقاء التعاويذ</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>إيقاف الحركة</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>عند التحديد، سيتوقف البطل عن الحركة فور إلقاء التعويذة.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>اقرأ المزيد</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>مزيد من الإعدادات</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>تشغيل الإجراء عند</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>ضغطة مطوّلة</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>تعذّر تصدير المخططات: لا يمكن كتابة الملف هناك.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>تعذّر حفظ تغييراتك: لا يمكن الكتابة في المجلد.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>تعذّر حفظ تغييراتك: القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>تعذّر حفظ تغييراتك: ستصبح عناصر التحكم في اللعبة أكبر من أن يتم تحميلها.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>جارٍ استيراد المخططات...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>جارٍ حفظ عناصر التحكم في اللعبة...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>تغيّرت عناصر التحكم في اللعبة أثناء تعديلها. لم يتم حفظ تغييراتك.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>لم يتم حفظ اختيارك: تغيّرت عناصر التحكم في اللعبة في هذه الأثناء.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>تعذّر استيراد هذا الملف</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>تعذّر حفظ تغييراتك: سيصبح عدد مخططات التحكم %1، ويمكن تحميل %2 منها على الأكثر.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>تعذّر حفظ تغييراتك: سيحتوي المخطط &quot;%1&quot; على %2 من عناصر التحكم، ويمكن تحميل %3 منها على الأكثر.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>تعذّر حفظ تغييراتك: لا يمكن تحميل عنصر التحكم %1 في المخطط &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>تعذّر استيراد هذا الملف: حجمه %1 ميغابايت، ويمكن تحميل %2 ميغابايت على الأكثر.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>تعذّر استيراد هذا الملف: يحتوي على %1 من مخططات التحكم، ويمكن تحميل %2 منها على الأكثر.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>تعذّر استيراد هذا الملف: يحتوي المخطط &quot;%1&quot; فيه على %2 من عناصر التحكم، ويمكن تحميل %3 منها على الأكثر.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>تعذّر استيراد هذا الملف: يحتوي على أكثر مما يمكن لعناصر التحكم في اللعبة تحميله.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>تعذّر استيراد هذا الملف: لا يحتوي على عناصر تحكم في اللعبة.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>يمكن أن يحتوي المخطط على %1 من عناصر التحكم على الأكثر. احذف عنصرًا قبل إضافة آخر.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>يمكن أن تحتوي عناصر التحكم في اللعبة لتطبيق واحد على %1 من مخططات التحكم على الأكثر. احذف مخططًا قبل إضافة آخر.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>يمكن أن تحتوي عناصر التحكم في اللعبة لتطبيق واحد على %1 من مخططات التحكم على الأكثر: سيجعلها هذا الاستيراد %2. حدّد عددًا أقل، أو احذف مخططات أولًا.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>تعذّر استيراد هذا الملف: لا يمكن تحميل عنصر التحكم %1 في المخطط &quot;%2&quot; الموجود فيه.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>عناصر التحكم في اللعبة</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>عناصر التحكم على الشاشة</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>درجة العتامة</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>عناصر التحكم لـ</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>لوحة المفاتيح والماوس</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>ذراع التحكم</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>المخطط</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>حساسية الماوس</translation>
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
        <translation>فتح المحرر المتقدم</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>زر X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>زر X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>عجلة الماوس لأعلى</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>عجلة الماوس لأسفل</translation>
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
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>جارٍ التحقق</translation>
    </message>
    <message>
        <source>available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>مزيد من المعلومات</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>لديك أحدث إصدار</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>تنزيل التحديث</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>موقع الدعم</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>الشؤون القانونية</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>يخضع استخدام Tallowmers إلى %1 الخاصة به.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>شروط الاستخدام</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>الاتصال بـ Android على 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>تم حفظ التغييرات</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>تعذر تبديل ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>واجهة التطبيق الثنائية (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>جسر تصحيح أخطاء Android</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>فعّل ADB فقط عند الحاجة: إذ يمكن لأي برنامج على هذا الكمبيوتر التحكم في Android حينها.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>تصحيح أخطاء الإدخال</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>إظهار ملاحظات مرئية للنقرات</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>إظهار موضع المؤشر لبيانات اللمس الحالية</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>مكبرات الصوت</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>فتح مجلد الوسائط</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>تعذّر على سطح المكتب فتح مجلد الوسائط. يتم حفظ الوسائط الخاصة بك في:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>تعذّر إنشاء مجلد الوسائط:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>سيُستأنف الإجراء بعد بدء التشغيل</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>لا يمكن الكتابة في المجلد:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>تم حفظ تغييرات ملف تعريف الجهاز</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>تعذر تبديل ملف تعريف الجهاز</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>تم حفظ تغييرات صلاحية الجذر</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>تعذر تفعيل صلاحية الجذر</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>تم حفظ التغييرات</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>ملف تعريف الجهاز</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>سيؤدي تغيير هذا الإعداد إلى حذف بيانات إطار عمل Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>حدث خطأ أثناء جلب ملفات التعريف. يُرجى التأكد من أن اتصالك بالإنترنت يعمل.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>مزود الشبكة</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>صلاحية الجذر</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>تفعيل صلاحية الجذر</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>تتيح صلاحية الجذر للتطبيقات تغيير النظام. فعّلها فقط إذا كنت تثق بالتطبيقات التي تثبّتها.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>اختيار ملفات</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>اكتشاف ذراع التحكم</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>السماح لـ Tallowmers بالاتصال بذراع التحكم</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>السماح للألعاب بالوصول المباشر إلى ذراع التحكم</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>العب ألعاب Android على الفور</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>مدعوم بالسحابة</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>لا حاجة إلى التنزيل</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>بلا قيود على الجهاز</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>ألعاب جديدة كل أسبوع</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>جرّب Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>سيتم حفظ الوسائط تلقائيًا في معرض Android وفي المجلد أدناه. يمكنك اختيار مجلد مخصص.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>اختيار مجلد مخصص</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>استخدام الحالي</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>تم حفظ التغييرات</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>تعذر تغيير اللغة</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>لا يملك Tallowmers الأذونات المطلوبة للحفظ في المجلد الذي اخترته</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>السماح لـ Tallowmers بالاتصال بـ Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>إنشاء اختصارات على سطح المكتب للتطبيقات بعد التثبيت</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>سلوك مفتاح ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>إلغاء قفل مؤشر الماوس</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>مجلد الوسائط</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>تغيير المسار</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>تمكين Tallowmers من الوصول إلى مجلدي الصور والمستندات في Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>الصورة المترجمة</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>خطأ في الترجمة</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>حدث خطأ غير متوقع. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>تم حفظ لقطة الشاشة</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>عرض في مجلد Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>عرض في المعرض</translation>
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
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>تعذّر حفظ التغييرات: القرص ممتلئ. أفرغ بعض المساحة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>تعذّر حفظ التغييرات: لا يمكن الكتابة في مجلد الإعدادات.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>تعذّر حفظ التغييرات. يُرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>إجراءات النافذة</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>إجراءات النظام</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>رفع مستوى الصوت</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>خفض مستوى الصوت</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>كتم/إلغاء كتم الصوت</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>التقاط لقطة شاشة</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>إجراءات Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>هزّ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>التطبيقات الأخيرة</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>عناصر التحكم في اللعبة</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>تبديل عناصر التحكم في اللعبة</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>محرر عناصر التحكم</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>الوضع الاقتصادي</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>إظهار/إخفاء عناصر التحكم على الشاشة</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>قفل/إلغاء قفل مؤشر الماوس</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>متفرقات</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>فتح مجلد الوسائط</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>فتح مدير وحدات الماكرو</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>مدير النسخ المتعددة</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>مزامنة العمليات</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>تثبيت APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>تشغيل/إيقاف مزامنة العمليات مؤقتًا</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>تقليص الذاكرة</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>تعيين الموقع</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>ترجمة الشاشة</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>تم حفظ التغييرات</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>اكتب تسلسل مفاتيح لتعيينه اختصارًا للإجراء المعني</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>هذا الاختصار مستخدم بالفعل لإجراء آخر</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>هل تريد بالتأكيد استعادة المفاتيح الافتراضية للاختصارات؟</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>سيُطرح هذا السؤال مرة أخرى: تتعذر الكتابة في ملف الإعدادات.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>تصدير الماكرو</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>اختر مجلد الوجهة</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>استيراد ماكرو</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>يوجد ماكرو بالاسم نفسه.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>وحدات ماكرو غير متوافقة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>تعديل الماكرو المدمج</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>دمج وحدات الماكرو</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>أدخل عددًا صحيحًا صالحًا</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>وحدات الماكرو الموجودة</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>كيف تدمج وحدات الماكرو؟</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>انقر على + لإضافة وحدات ماكرو من القائمة على اليسار.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>أعد ترتيب وحدات الماكرو بسحبها بالترتيب المطلوب.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>أعطِ الماكرو المدمج اسمًا وانقر على دمج.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>وحدات الماكرو المراد دمجها</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>اسم الماكرو المدمج</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>توحيد</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>اسحب للترتيب</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>تجميع</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>فك التجميع</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>أدخل عددًا صحيحًا صالحًا أكبر من 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>الفاصل الزمني (ثانية)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>سرعة التنفيذ</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>تأخير البرنامج النصي التالي (ثانية)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>توحيد %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>لن تتمكن من ضبط إعدادات الماكرو الموحّد</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>لا يمكن أن يكون الاسم فارغًا</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>يوجد ماكرو بالاسم نفسه بالفعل</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>هذا اسم ملف محجوز</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>تحديد الملفات</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>ملفات JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>اسم الماكرو</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>مدير وحدات الماكرو في %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>يجب تشغيل حلقة الماكرو مرة واحدة على الأقل</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>لم يتم ضبط مؤقت لتشغيل الماكرو</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>يرجى إدخال اسم للماكرو. لم يتم حفظ التغييرات.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>لا يمكن أن يحتوي اسم الماكرو على الأحرف التالية</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>لم يتم تنفيذ أي عملية</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>يرجى إيقاف الماكرو قيد التشغيل لبدء ماكرو آخر</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>تم استيراد %1 من وحدات الماكرو بنجاح.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>تم تصدير وحدات الماكرو بنجاح.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>تعذر استيراد ملف الماكرو</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>تم استيراد %1 ماكرو بنجاح.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>تم توحيد الماكرو بنجاح</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>جارٍ معالجة وحدات الماكرو</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>هل تريد حذف ماكرو تعتمد عليه وحدات أخرى؟</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>حذف على أي حال</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>عدم الحذف</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>حذف الماكرو</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>هل تريد حذف الماكرو المحدد؟</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>تسجيل ماكرو جديد</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>لا توجد وحدات ماكرو</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>سجّل وحدات الماكرو أو استوردها لأتمتة المهام المملة داخل اللعبة. يمكنك أيضًا استيراد وحدات الماكرو من Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>تنفيذ الماكرو عند بدء المشغّل</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>إعدادات الدمج</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>مسجّل الماكرو في Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>هل تريد تجاهل التغييرات وإغلاق هذه النافذة؟</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>تكرار التنفيذ</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>تكرار الإجراء</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>مرة (مرات)</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>لمدة</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>سس</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>دد</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>ثث</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>بلا حدود حتى الإيقاف</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>الفاصل الزمني بين مرات التنفيذ</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>After</source>
        <translation>بعد</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>دقيقة، أعد تشغيل Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>عدم إظهار نافذة الماكرو عند انتهاء التنفيذ</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>هذا الاختصار مستخدم بالفعل لماكرو آخر</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>يرجى إيقاف التسجيل أولاً</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>العصا اليسرى</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>العصا اليمنى</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>العصا اليمنى لأعلى</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>العصا اليمنى لأسفل</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>العصا اليمنى لليسار</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>العصا اليمنى لليمين</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>العصا اليسرى لأعلى</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>العصا اليسرى لأسفل</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>العصا اليسرى لليسار</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>العصا اليسرى لليمين</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>الافتراضي في Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>أعد تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>يجب إعادة تشغيل الكمبيوتر لتصبح التغييرات سارية.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>مسافة للخلف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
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
        <translation>يسار</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>تنفيذ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>لقطة الشاشة</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>سكون</translation>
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
        <translation>فاصل</translation>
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
        <translation>تعذّر تصدير وحدات الماكرو. تأكد من إمكانية الكتابة في المجلد ومن وجود مساحة كافية.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>تعذّر استيراد %1 ماكرو.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>تعذّر استيراد %1 من وحدات الماكرو.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>تم إيقاف التسجيل: لقد بلغ أكبر حجم يمكن أن يكون عليه الماكرو.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>تعذر توحيد الماكرو: سيصبح أكبر من الحجم الذي يمكن أن يكون عليه الماكرو.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>تعذّر حفظ التسجيل.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>لم يُحذف الماكرو: الماكرو المدمج &quot;%1&quot; يشغّله ولا يمكن أن يصبح ماكرو عاديًا.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>تعذر حفظ اختيارك: تتعذر الكتابة في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>تعذّر حفظ التغييرات: لا يمكن الكتابة في مجلد وحدات الماكرو.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>لم يتم حفظ التغييرات: تم تغيير وحدات الماكرو في نسخة أخرى.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>الاختصار مستخدم بالفعل لماكرو آخر، لذلك تم الاستيراد بدونه: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>لم يتم حفظ التغييرات: تم تغيير الماكرو &quot;%1&quot; أو حذفه في نسخة أخرى.</translation>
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
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>عريض جدًا</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>نطاق الدقة المدعوم للعرض هو: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>نطاق الدقة المدعوم للارتفاع هو: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>الدقة الموصى بها</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>ملاحظة: عناصر التحكم بلوحة المفاتيح بهذه الدقة مدعومة في Wild Rift فقط، وقد لا تعمل كما هو متوقع في الألعاب الأخرى.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>كثافة البكسل</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>النطاق المدعوم لـ DPI هو: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>ملاحظة: قد يؤثر تغيير DPI على تجربة اللعب بشكل عام.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>نمط مؤشر الماوس</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>الافتراضي للنظام</translation>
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
        <translation>وضع محرك الرسومات</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>التوافق</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>الوضع المتقدم</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>الوضع القديم</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>عارض الرسومات</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>عارض الواجهة</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برمجي</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>زخارف ASTC (تجريبي)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>فك الترميز برمجيًا</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>فك الترميز بالعتاد</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>فك الترميز بالعتاد غير متاح، وسيُستخدم فك الترميز البرمجي بدلًا منه</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>إعدادات وحدة GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>وحدة GPU المستخدمة</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>تفضيل وحدة GPU المخصصة (لوحدات NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>جارٍ إعادة التشغيل</translation>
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
        <translation>لكي تظهر التغييرات في النسخ الأخرى قيد التشغيل، يُرجى إعادة تشغيلها يدويًا.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>تخصيص المعالج</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>مرتفع (%1 نوى)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>متوسط (%1 نوى)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>منخفض (نواة واحدة)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>يقتصر Tallowmers حاليًا على نواة معالج واحدة. لاستخدام نوى أكثر، يُرجى تفعيل المحاكاة الافتراضية بمساعدة العتاد.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>سيؤدي تخصيص جميع نوى المعالج لـ Tallowmers إلى بطء النظام بالكامل</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>عرض الحل</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>تخصيص الذاكرة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>نطاق ذاكرة RAM المدعوم هو: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>وضع الأداء</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>أداء عالٍ</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>ذاكرة منخفضة</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>يُطبَّق هذا الإعداد على جميع النسخ</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>تفعيل معدل إطارات مرتفع</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>تفعيل VSync (لمنع تمزق الشاشة)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>عرض FPS أثناء اللعب</translation>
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
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>تعذّر حفظ تغييراتك في علامة التبويب هذه. هل تريد تجاهلها ومغادرة علامة التبويب؟</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>تعذّر حفظ بعض تغييراتك. هل تريد تجاهلها وإغلاق الإعدادات؟</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>هل تريد بالتأكيد تجاهل تغييراتك وإغلاق الإعدادات؟</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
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
        <source>Please choose a file</source>
        <translation>يرجى اختيار ملف</translation>
    </message>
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
        <translation>%1 مرة</translation>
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
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>تعذّر حفظ لقطة الشاشة: لم يتم تعيين مجلد للوسائط</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>تعذّر حفظ لقطة الشاشة في %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>تعذرت قراءة الماكرو &quot;%1&quot;، لذا لم يتم تشغيله.</translation>
    </message>
</context>
</TS>

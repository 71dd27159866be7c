<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>การดำเนินการจะดำเนินต่อหลังจากบูตเสร็จ</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
            <translation>เคล็ดลับ: กดแป้นพิมพ์ลัดที่แสดงในคำแนะนำของปุ่มเพื่อใช้งานโดยไม่ต้องใช้เมาส์</translation>
        </message>
        <message>
            <source>Tip: Use game controls to play with your keyboard and mouse.</source>
            <translation>เคล็ดลับ: ใช้การควบคุมเกมเพื่อเล่นด้วยแป้นพิมพ์และเมาส์</translation>
        </message>
        <message>
            <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
            <translation>เคล็ดลับ: โหมดประหยัดจะลดอัตราเฟรมเพื่อประหยัดพลังงานขณะเล่น</translation>
        </message>
        <message>
            <source>Tip: Drag an APK file onto the window to install it.</source>
            <translation>เคล็ดลับ: ลากไฟล์ APK มาที่หน้าต่างเพื่อติดตั้ง</translation>
        </message>
        <message>
            <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
            <translation>เคล็ดลับ: วางรูปภาพและวิดีโอลงในหน้าต่างเพื่อแชร์กับ Android</translation>
        </message>
        <message>
            <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
            <translation>เคล็ดลับ: เรียกใช้หลายอินสแตนซ์พร้อมกันด้วยตัวจัดการหลายอินสแตนซ์</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>กำลังโหลด...</translation>
        </message>
        <message>
            <source>Starting Tallowmers, please wait.</source>
            <translation>กำลังเริ่ม Tallowmers โปรดรอสักครู่</translation>
        </message>
    </context>
    <context>
        <name>PlrCoreSvc</name>
        <message>
            <source>Tallowmers is making some changes</source>
            <translation>Tallowmers กำลังทำการเปลี่ยนแปลง</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>ต้องเปลี่ยนแปลงก่อนเปิดใช้งาน</translation>
        </message>
        <message>
            <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Tallowmers ต้องทำการเปลี่ยนแปลงบางอย่างก่อนเปิดใช้งาน เนื่องจากไฟล์ Windows บางไฟล์เพิ่งได้รับการอัปเดต อาจใช้เวลาสักครู่</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ดำเนินการต่อ</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>ดูเพิ่มเติม</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers. Please send a problem report.</source>
            <translation>ไม่สามารถเริ่ม Tallowmers ได้ โปรดส่งรายงานปัญหา</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>เปิดใช้งานไม่สำเร็จ</translation>
        </message>
        <message>
            <source>To use Tallowmers 5, please disable Hyper-V first.</source>
            <translation>หากต้องการใช้ Tallowmers 5 โปรดปิด Hyper-V ก่อน</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>ดูคำถามที่พบบ่อย</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>ออก</translation>
        </message>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>ไม่สามารถเริ่ม Tallowmers ได้</translation>
        </message>
        <message>
            <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
            <translation>Tallowmers เริ่มทำงานไม่ได้เนื่องจากปิดการจำลองเสมือนด้วยฮาร์ดแวร์บนพีซีของคุณ เปิดได้จาก BIOS</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>ดูวิธีแก้ไข</translation>
        </message>
        <message>
            <source>Hyper-V inaccessible</source>
            <translation>ไม่สามารถเข้าถึง Hyper-V</translation>
        </message>
        <message>
            <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
            <translation>ต้องการอนุญาตให้ผู้ใช้ปัจจุบันใช้ Hyper-V หรือไม่ จะต้องรีสตาร์ท</translation>
        </message>
        <message>
            <source>Grant And Restart</source>
            <translation>อนุญาตและรีสตาร์ท</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>การตั้งค่า Windows ไม่เข้ากัน</translation>
        </message>
        <message>
            <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
            <translation>หากต้องการเปิด Tallowmers คุณสามารถเปลี่ยนการตั้งค่า Windows หรือติดตั้ง Tallowmers 5 เวอร์ชันใหม่ได้ คำถามที่พบบ่อยของเราอธิบายตัวเลือกไว้โดยละเอียด</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>ดูคำถามที่พบบ่อย</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>ปิดโดยไม่คาดคิด โปรดส่งรายงานปัญหา</translation>
        </message>
        <message>
            <source>Report problem</source>
            <translation>รายงานปัญหา</translation>
        </message>
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>ไม่ต้องแสดงอีก</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcuts</name>
        <message>
            <source>Cannot use windows shortcuts</source>
            <translation>ไม่สามารถใช้แป้นพิมพ์ลัดของ Windows</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>Toggle fullscreen</source>
            <translation>สลับโหมดเต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>ล็อกเคอร์เซอร์เมาส์</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>การควบคุมเกม</translation>
        </message>
        <message>
            <source>Open macro manager</source>
            <translation>เปิดตัวจัดการมาโคร</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>การทำงานแบบซิงค์</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>ลดการใช้หน่วยความจำ</translation>
        </message>
        <message>
            <source>Install apk</source>
            <translation>ติดตั้ง APK</translation>
        </message>
        <message>
            <source>Take screenshot</source>
            <translation>ถ่ายภาพหน้าจอ</translation>
        </message>
        <message>
            <source>Open media folder</source>
            <translation>เปิดโฟลเดอร์สื่อ</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>หมุน</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>เขย่า</translation>
        </message>
        <message>
            <source>Set location</source>
            <translation>ตั้งค่าตำแหน่ง</translation>
        </message>
        <message>
            <source>Multi-instance Manager</source>
            <translation>ตัวจัดการหลายอินสแตนซ์</translation>
        </message>
        <message>
            <source>Eco mode</source>
            <translation>โหมดประหยัด</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ย้อนกลับ</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>หน้าหลัก</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>ล่าสุด</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>บันทึกภาพหน้าจอแล้ว: %1</translation>
        </message>
        <message>
            <source>More</source>
            <translation>เพิ่มเติม</translation>
        </message>
        <message>
            <source>Collapse sidebar</source>
            <translation>ยุบแถบด้านข้าง</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>ระดับเสียง</translation>
        </message>
        <message>
            <source>Mute/Unmute</source>
            <translation>ปิด/เปิดเสียง</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>เสียง</translation>
        </message>
        <message>
            <source>Eco FPS(1-30)</source>
            <translation>FPS ประหยัด (1-30)</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Enjoyed playing %1 on %2?</source>
            <translation>สนุกกับการเล่น %1 บน %2 ไหม</translation>
        </message>
        <message>
            <source>Enjoyed playing on %1?</source>
            <translation>สนุกกับการเล่นบน %1 ไหม</translation>
        </message>
        <message>
            <source>Tell us about your experience. We're listening!</source>
            <translation>บอกเราเกี่ยวกับประสบการณ์ของคุณ เรารับฟังเสมอ!</translation>
        </message>
        <message>
            <source>Close %1</source>
            <translation>ปิด %1</translation>
        </message>
        <message>
            <source>Would you like to exit %1 ?</source>
            <translation>ต้องการออกจาก %1 หรือไม่</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>หน้าหลัก</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>แอปล่าสุด</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>เล่น/หยุดชั่วคราว</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>หยุด</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>การทำงานแบบซิงค์</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>คำเตือนประสิทธิภาพขั้นวิกฤต</translation>
        </message>
        <message>
            <source>Help and support</source>
            <translation>ความช่วยเหลือและการสนับสนุน</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>เมนู</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>ย่อเล็กสุด</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>ขยายใหญ่สุด</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>คืนค่าขนาด</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Expand sidebar</source>
            <translation>ขยายแถบด้านข้าง</translation>
        </message>
        <message>
            <source>Support FAQs</source>
            <translation>คำถามที่พบบ่อย</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>รายงานปัญหา</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>ปักหมุดไว้ด้านบน</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>แชร์ความคิดเห็น</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Cannot start Tallowmers</source>
            <translation>ไม่สามารถเริ่ม Tallowmers ได้</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>เกิดข้อผิดพลาดที่ไม่คาดคิด (รหัสข้อผิดพลาด: %1)</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>ไม่สามารถเริ่มต้นระบบกราฟิกได้</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press {%1} to exit fullscreen</source>
            <translation>กด {%1} เพื่อออกจากโหมดเต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>กด {%1} เพื่อใช้เมาส์มองไปรอบๆ</translation>
        </message>
        <message>
            <source>Press {%1} to unlock mouse cursor</source>
            <translation>กด {%1} เพื่อปลดล็อกเคอร์เซอร์เมาส์</translation>
        </message>
        <message>
            <source>Installing App</source>
            <translation>กำลังติดตั้งแอป</translation>
        </message>
        <message>
            <source>Installation error</source>
            <translation>การติดตั้งผิดพลาด</translation>
        </message>
        <message>
            <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
            <translation>ขออภัย ไม่สามารถติดตั้งแอปนี้ได้ โปรดตรวจสอบไฟล์ติดตั้งก่อนลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>File(s) imported to Media Manager</source>
            <translation>นำเข้าไฟล์ไปยังตัวจัดการสื่อแล้ว</translation>
        </message>
        <message>
            <source>Error importing some files. Check Media Manager to review</source>
            <translation>นำเข้าบางไฟล์ไม่สำเร็จ ตรวจสอบได้ที่ตัวจัดการสื่อ</translation>
        </message>
        <message>
            <source>Error importing files to Media Manager</source>
            <translation>เกิดข้อผิดพลาดในการนำเข้าไฟล์ไปยังตัวจัดการสื่อ</translation>
        </message>
        <message>
            <source>Error: Importing a folder is not supported</source>
            <translation>ข้อผิดพลาด: ไม่รองรับการนำเข้าโฟลเดอร์</translation>
        </message>
        <message>
            <source>%1 MB memory freed up</source>
            <translation>เพิ่มหน่วยความจำว่าง %1 MB แล้ว</translation>
        </message>
        <message>
            <source>Gamepad connected</source>
            <translation>เชื่อมต่อเกมแพดแล้ว</translation>
        </message>
        <message>
            <source>%1 time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected</source>
            <translation>ตรวจพบเกมแพด</translation>
        </message>
        <message>
            <source>You can play your favorite games using gamepad on Tallowmers.</source>
            <translation>คุณเล่นเกมโปรดด้วยเกมแพดบน Tallowmers ได้</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>ดูข้อมูลเพิ่มเติม</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>ไม่ต้องแสดงอีก</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Critical performance warning</source>
            <translation>คำเตือนประสิทธิภาพขั้นวิกฤต</translation>
        </message>
        <message>
            <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
            <translation>Tallowmers ใช้ CPU ได้เพียง 1 คอร์ในขณะนี้ เนื่องจากปิดการจำลองเสมือนด้วยฮาร์ดแวร์อยู่</translation>
        </message>
        <message>
            <source>View solution</source>
            <translation>ดูวิธีแก้ไข</translation>
        </message>
    </context>
</TS>

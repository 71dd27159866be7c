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
        <message>
            <source>Performance</source>
            <translation>ประสิทธิภาพ</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>การแสดงผล</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>กราฟิก</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>เสียง</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>เกมแพด</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>การกำหนดลักษณะ</translation>
        </message>
        <message>
            <source>Device settings</source>
            <translation>การตั้งค่าอุปกรณ์</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>ทางลัด</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>ขั้นสูง</translation>
        </message>
        <message>
            <source>About</source>
            <translation>เกี่ยวกับ</translation>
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
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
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
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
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
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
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
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>บันทึกการเปลี่ยนแปลง</translation>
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
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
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
            <translation>ไม่</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Changes will apply on next launch</source>
            <translation>การเปลี่ยนแปลงจะมีผลเมื่อเปิดครั้งถัดไป</translation>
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
            <translation>การเปลี่ยนแปลงจะมีผลเมื่อเปิดครั้งถัดไป</translation>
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
            <translation>ประสิทธิภาพ</translation>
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
            <translation>การเปลี่ยนแปลงบางอย่างจะมีผลเมื่อเปิดครั้งถัดไป</translation>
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
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>Discard Changes</source>
            <translation>ละทิ้งการเปลี่ยนแปลง</translation>
        </message>
        <message>
            <source>Are you sure you want to discard changes and leave this tab?</source>
            <translation>คุณแน่ใจหรือไม่ว่าต้องการละทิ้งการเปลี่ยนแปลงและออกจากแท็บนี้</translation>
        </message>
        <message>
            <source>No</source>
            <translation>ไม่</translation>
        </message>
        <message>
            <source>Restart Tallowmers</source>
            <translation>รีสตาร์ท Tallowmers</translation>
        </message>
        <message>
            <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
            <translation>การเปลี่ยนแปลงบางอย่างต้องรีสตาร์ท Tallowmers ต้องการรีสตาร์ทตอนนี้หรือไม่</translation>
        </message>
        <message>
            <source>Restart Now</source>
            <translation>รีสตาร์ทตอนนี้</translation>
        </message>
    </context>
    <context>
        <name>MnsShortcut</name>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>ไม่สามารถเรียกใช้มาโครหลายรายการได้</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>สามารถเล่นมาโครได้ครั้งละหนึ่งรายการเท่านั้น</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>การทำงานแบบซิงค์</translation>
        </message>
        <message>
            <source>No syncable instance.</source>
            <translation>ไม่มีอินสแตนซ์ที่ซิงค์ได้</translation>
        </message>
        <message>
            <source>Launch more instances to start syncing.</source>
            <translation>เปิดอินสแตนซ์เพิ่มเพื่อเริ่มซิงค์</translation>
        </message>
        <message>
            <source>Open Instance Manager.</source>
            <translation>เปิดตัวจัดการอินสแตนซ์</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>เลือกทั้งหมด</translation>
        </message>
        <message>
            <source>Start sync</source>
            <translation>เริ่มซิงค์</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>หยุดซิงค์</translation>
        </message>
        <message>
            <source>Pause syncing</source>
            <translation>หยุดซิงค์ชั่วคราว</translation>
        </message>
        <message>
            <source>Resume syncing</source>
            <translation>ซิงค์ต่อ</translation>
        </message>
    </context>
</TS>

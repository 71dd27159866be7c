<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>ก้านจอยเกม</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>คีย์บอร์ดและเมาส์</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>จอยเกม</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>การกำหนดปุ่ม</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>แสดงปุ่มบนหน้าจอ</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>การเปลี่ยนแปลงจะถูกบันทึกโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>True</source>
        <translation>จริง</translation>
    </message>
    <message>
        <source>False</source>
        <translation>เท็จ</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>การตั้งค่า D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>รัศมี</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>รัศมี 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>รัศมี 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>เวลาเปิดใช้งาน</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>ความเร็วเปิดใช้งาน</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>รัศมีโซนอับ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>ตัวปรับความเร็ว 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>ตัวปรับความเร็ว 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>การตั้งค่าเลื่อนที่ขอบ</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>ความเร็ว X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>ความเร็ว Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>ขอบที่ใช้งาน X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>ขอบที่ใช้งาน Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>ตัวคูณการเร่ง</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>ดีเลย์การรีเซ็ต</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>เวลารอก่อนเร่ง</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>เลื่อนที่ขอบ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>การตั้งค่ามุมมองอิสระ</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>ปุ่ม</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>ปุ่มขึ้น</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>ปุ่มลง</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>ปุ่มซ้าย</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>ปุ่มขวา</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>ประเภทอุปกรณ์</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>ความเร็วการปัด</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>ดีเลย์รีเซ็ตที่ขอบ</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>มุมมองอิสระ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>การตั้งค่า D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>หุ่นฮีโร่</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>วางหุ่นฮีโร่ไว้กลางหน้าจอเพื่อปรับเทียบ</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>ยกเลิกการเคลื่อนที่</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>วางจุดบนปุ่มยกเลิก</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>เปิดการยกเลิกสกิล</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>การเคลื่อนที่</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>ตำแหน่งหุ่น X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>ตำแหน่งหุ่น Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>ความเร็วฮีโร่</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>ฮีโร่</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>การตั้งค่าสกิล MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>ยกเลิกสกิล</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>หยุด D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>การตั้งค่าเล็ง แพน และยิง</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>โหมดมองรอบ ๆ</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>วางไอคอนตาไว้บนปุ่มมองรอบ ๆ ถ้ามี</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>เปิดมุมมองอิสระ</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>ยิงด้วยคลิกซ้าย</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>วางไอคอนยิงบนปุ่มยิงบนหน้าจอ</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>เปิดยิงเมื่อคลิก</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>ความไวเมาส์ X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>ความไวเมาส์ Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>การปรับแต่ง</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>ความเร่งเมาส์</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>เริ่ม/หยุด</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>พักไว้</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>ตำแหน่งมุมมองอิสระ X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>ตำแหน่งมุมมองอิสระ Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>ตำแหน่งแอ็กชัน X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>ตำแหน่งแอ็กชัน Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>แอ็กชัน</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>การตั้งค่าการหมุน</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>ตามเข็มนาฬิกา</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>ทวนเข็มนาฬิกา</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>จุดกำเนิด X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>จุดกำเนิด Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>รัศมี X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>มุมเริ่มต้น</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>การปรับแต่งการหมุน</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>สร้างโปรไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>การตั้งค่าสคริปต์</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>ปุ่มสคริปต์</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>สคริปต์ X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>สคริปต์ Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>การตั้งค่าการเลื่อน</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>เลื่อน X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>เลื่อน Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>แอมพลิจูด</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>เลื่อน</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>การตั้งค่าการปัด</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>ปัดขึ้น</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>ปัดลง</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>ปัดซ้าย</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>ปัดขวา</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>ปัดค้างไว้</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>การตั้งค่าการแตะ</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>ปุ่มแตะ</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>การตั้งค่าการแตะซ้ำ</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>ทำซ้ำจนกว่าจะปล่อยปุ่ม</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>การตั้งค่าการเอียง</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>เอียง X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>เอียง Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>รัศมีการเอียง</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>มุมเอียงสูงสุด</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>รีเซ็ตอัตโนมัติ</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>ข้อผิดพลาด: ชื่อรูปแบบไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>ข้อผิดพลาด: ชื่อรูปแบบต้องไม่มี</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>ลบรูปแบบ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบรูปแบบการควบคุมนี้</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>ไม่ต้องแสดงอีก</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>การควบคุมเกม Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>ต้องการบันทึกการเปลี่ยนแปลงการควบคุมเกมแล้วปิดหรือไม่</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>บันทึกการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ละทิ้ง</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>สร้างหรือแก้ไขการควบคุมจอยเกมได้ที่นี่</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>ตัวแก้ไขการควบคุม</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ความช่วยเหลือ</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>รูปแบบการควบคุม</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>อัปเดตการควบคุม</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>อัปเดตรูปแบบการควบคุม</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>รูปแบบการควบคุมทั้งหมดจาก Tallowmers จะได้รับการอัปเดต การแก้ไขก่อนหน้าจะถูกลบ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>เพิ่มการควบคุม</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>ลากแอ็กชันไปบนหน้าจอเพื่อกำหนดปุ่ม คลิกขวาเพื่อปรับแต่ง</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>จุดแตะ</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>แตะซ้ำ</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>เล็ง แพน และยิง</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>สคริปต์</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>ปัด</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>เอียง</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>แผงสกิล MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>หมุน</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>การดำเนินการกับการกำหนดค่าปัจจุบัน</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>รีเซ็ตเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>รูปแบบที่เลือกจะถูกรีเซ็ตเป็นรูปแบบเริ่มต้นจาก Tallowmers การเปลี่ยนแปลงทั้งหมดจะหายไป</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>รูปแบบการควบคุมที่ไม่รองรับ</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>นำเข้าได้เฉพาะรูปแบบการควบคุมที่ส่งออกจาก Tallowmers 4.180 ขึ้นไปเท่านั้น</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>ดูสาเหตุ</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>การตั้งค่าการซูม</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ซูมเข้า</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ซูมออก</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>ปุ่มตัวปรับ</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>ความเร่ง</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>โหมด</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>ส่งออกรูปแบบ</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>หน้าต่างนำเข้ารูปแบบ</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>นำเข้ารูปแบบ</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>รูปแบบจะถูกนำเข้าเป็น</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>มีรูปแบบนี้แล้ว โปรดตั้งชื่อใหม่</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>รายการคำสั่งสคริปต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>ตัวแก้ไขสคริปต์</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>สร้างสคริปต์ของคุณเองที่ทำชุดแอ็กชันได้ด้วยการกดปุ่มเดียว</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>คู่มือสคริปต์</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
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
        <translation>วาง</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>คลิกขวา</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>คลิกซ้าย</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>คลิกกลาง</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>ปุ่ม X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>ปุ่ม X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>การควบคุมเกมถูกเปลี่ยนระหว่างที่คุณแก้ไข การเปลี่ยนแปลงของคุณไม่ได้ถูกบันทึก โปรดปิดตัวแก้ไขแล้วเปิดใหม่</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>ส่งออกรูปแบบสำเร็จ</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>นำเข้ารูปแบบสำเร็จ</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่คาดคิดระหว่างอัปเดตการควบคุม</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>ขณะนี้ยังไม่มีรูปแบบการควบคุมสำหรับแอปนี้</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>อัปเดต CFG แล้ว</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>การควบคุมเกมของแอปนี้อยู่ในรูปแบบที่ตัวแก้ไขอ่านไม่ได้ ยังใช้งานได้ตามปกติ แต่ไม่สามารถบันทึกการเปลี่ยนแปลงที่ทำที่นี่ได้</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>ควบคุมด้วย</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>ปุ่มทิศทาง</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>ก้านซ้าย</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>ก้านขวา</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>การควบคุมมุมมองอิสระ</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>เมาส์</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>คีย์บอร์ด</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>การตั้งค่าสกิล</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>ร่ายเร็ว</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>กดแล้วปล่อยปุ่มควบคุมเพื่อร่ายเวท</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>ร่ายอัตโนมัติ</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>กดแล้วปล่อยปุ่มควบคุมเพื่อร่ายเวทใส่ศัตรูที่ใกล้ที่สุด</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>ร่ายเอง</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>กดแล้วปล่อยปุ่มควบคุม จากนั้นคลิกซ้ายเพื่อร่ายเวท</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>การตั้งค่าอื่น ๆ</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>หยุดการเคลื่อนที่</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>หากเลือก ฮีโร่จะหยุดเคลื่อนที่ทันทีที่ร่ายเวท</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>อ่านเพิ่มเติม</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>การตั้งค่าเพิ่มเติม</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>ทริกเกอร์แอ็กชันเมื่อ</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>แตะ</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>กดค้าง</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>ไม่สามารถส่งออกรูปแบบได้: ไม่สามารถเขียนไฟล์ในตำแหน่งนั้นได้</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: ไม่สามารถเขียนลงในโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: การควบคุมเกมจะมีขนาดใหญ่เกินกว่าจะโหลดได้</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>กำลังนำเข้ารูปแบบ...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>กำลังบันทึกการควบคุมเกม...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>การควบคุมเกมถูกเปลี่ยนระหว่างที่คุณแก้ไข การเปลี่ยนแปลงของคุณไม่ได้ถูกบันทึก</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>ตัวเลือกของคุณไม่ได้ถูกบันทึก: การควบคุมเกมถูกเปลี่ยนในระหว่างนั้น</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>ไม่สามารถนำเข้าไฟล์นี้</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: จะมีรูปแบบการควบคุม %1 รายการ แต่โหลดได้สูงสุด %2 รายการ</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: รูปแบบ &quot;%1&quot; จะมีตัวควบคุม %2 รายการ แต่โหลดได้สูงสุด %3 รายการ</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: ไม่สามารถโหลดตัวควบคุมที่ %1 ของรูปแบบ &quot;%2&quot; ได้</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>ไม่สามารถนำเข้าไฟล์นี้: ไฟล์มีขนาด %1 MB แต่โหลดได้สูงสุด %2 MB</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>ไม่สามารถนำเข้าไฟล์นี้: ไฟล์มีรูปแบบการควบคุม %1 รายการ แต่โหลดได้สูงสุด %2 รายการ</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>ไม่สามารถนำเข้าไฟล์นี้: รูปแบบ &quot;%1&quot; ในไฟล์มีตัวควบคุม %2 รายการ แต่โหลดได้สูงสุด %3 รายการ</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>ไม่สามารถนำเข้าไฟล์นี้: ไฟล์มีข้อมูลมากกว่าที่การควบคุมเกมจะโหลดได้</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>ไม่สามารถนำเข้าไฟล์นี้: ไฟล์ไม่มีการควบคุมเกม</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>รูปแบบหนึ่งมีตัวควบคุมได้สูงสุด %1 รายการ โปรดลบหนึ่งรายการก่อนเพิ่มรายการใหม่</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>การควบคุมเกมของแอปหนึ่งมีรูปแบบการควบคุมได้สูงสุด %1 รายการ โปรดลบหนึ่งรายการก่อนเพิ่มรายการใหม่</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>การควบคุมเกมของแอปหนึ่งมีรูปแบบการควบคุมได้สูงสุด %1 รายการ แต่การนำเข้านี้จะทำให้มี %2 รายการ โปรดเลือกให้น้อยลง หรือลบรูปแบบก่อน</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>ไม่สามารถนำเข้าไฟล์นี้: ไม่สามารถโหลดตัวควบคุมที่ %1 ของรูปแบบ &quot;%2&quot; ในไฟล์ได้</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>การควบคุมเกม</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>การควบคุมบนหน้าจอ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>ความทึบ</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>ควบคุมสำหรับ</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>แป้นพิมพ์และเมาส์</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>เกมแพด</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>ความไวของเมาส์</translation>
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
        <translation>เปิดตัวแก้ไขขั้นสูง</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>เว้นวรรค</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>ปุ่ม X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>ปุ่ม X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>เลื่อนล้อขึ้น</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>เลื่อนล้อลง</translation>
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
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>available</source>
        <translation>พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>ข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>คุณใช้เวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>ดาวน์โหลดอัปเดต</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>การสนับสนุน</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>เว็บไซต์สนับสนุน</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>เว็บไซต์</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>ข้อกฎหมาย</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>การใช้งาน Tallowmers อยู่ภายใต้%1</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>ข้อกำหนดการใช้งาน</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>เชื่อมต่อกับ Android ที่ 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>สลับ ABI ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>อินเทอร์เฟซไบนารีของแอปพลิเคชัน (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android Debug Bridge</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>เปิด ADB เฉพาะเมื่อจำเป็น เพราะโปรแกรมใดๆ บนคอมพิวเตอร์นี้จะควบคุม Android ได้</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>ดีบักอินพุต</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>แสดงผลตอบสนองเมื่อแตะ</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>แสดงตำแหน่งตัวชี้ของข้อมูลการแตะปัจจุบัน</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>ลำโพง</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>ไมโครโฟน</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>เปิดโฟลเดอร์สื่อ</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>เดสก์ท็อปไม่สามารถเปิดโฟลเดอร์สื่อได้ สื่อของคุณถูกบันทึกไว้ที่:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์สื่อได้:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>การดำเนินการจะดำเนินต่อหลังจากบูตเสร็จ</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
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
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>ไม่สามารถเขียนลงในโฟลเดอร์ได้:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>บันทึกการเปลี่ยนแปลงโปรไฟล์อุปกรณ์แล้ว</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>สลับโปรไฟล์อุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>บันทึกการเปลี่ยนแปลงสิทธิ์รูทแล้ว</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>เปิดสิทธิ์รูทไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>โปรไฟล์อุปกรณ์</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>การเปลี่ยนค่านี้จะลบข้อมูลเฟรมเวิร์ก Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>เกิดข้อผิดพลาดในการดึงโปรไฟล์ โปรดตรวจสอบว่าการเชื่อมต่ออินเทอร์เน็ตใช้งานได้</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>ผู้ให้บริการเครือข่าย</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>สิทธิ์รูท</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>เปิดสิทธิ์รูท</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>สิทธิ์รูททำให้แอปเปลี่ยนแปลงระบบได้ เปิดใช้เฉพาะเมื่อคุณเชื่อถือแอปที่ติดตั้ง</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>การตรวจจับเกมแพด</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>อนุญาตให้ Tallowmers เชื่อมต่อกับเกมแพด</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>อนุญาตให้เกมเข้าถึงเกมแพดโดยตรง</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>เล่นเกม Android ได้ทันที</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>ขับเคลื่อนด้วยคลาวด์</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>ไม่ต้องดาวน์โหลด</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>ไม่มีข้อจำกัดของอุปกรณ์</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>เกมใหม่ทุกสัปดาห์</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>ลองใช้ Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>สื่อของคุณจะถูกบันทึกโดยอัตโนมัติในแกลเลอรีของ Android และในโฟลเดอร์ด้านล่าง คุณสามารถเลือกโฟลเดอร์เองได้</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>เลือกโฟลเดอร์เอง</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>ใช้โฟลเดอร์ปัจจุบัน</translation>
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
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>เปลี่ยนภาษาไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers ไม่มีสิทธิ์บันทึกลงในโฟลเดอร์ที่คุณเลือก</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>อนุญาตให้ Tallowmers เชื่อมต่อกับ Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>สร้างทางลัดบนเดสก์ท็อปให้แอปหลังติดตั้ง</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>การทำงานของปุ่ม ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>ออกจากโหมดเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>ปลดล็อกเคอร์เซอร์เมาส์</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>โฟลเดอร์สื่อ</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>เปลี่ยนเส้นทาง</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>อนุญาตให้ Tallowmers เข้าถึงโฟลเดอร์รูปภาพและเอกสารของ Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>รูปภาพที่แปลแล้ว</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>การแปลผิดพลาด</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่คาดคิด โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>บันทึกภาพหน้าจอแล้ว</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>ดูในโฟลเดอร์ Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>ดูในแกลเลอรี</translation>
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
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: ดิสก์เต็ม โปรดเพิ่มพื้นที่ว่างแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: ไม่สามารถเขียนลงในโฟลเดอร์การตั้งค่าได้</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้ โปรดลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>ความช่วยเหลือ</translation>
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
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>การทำงานของหน้าต่าง</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>สลับโหมดเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>เปิดการตั้งค่า</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>การทำงานของระบบ</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>เพิ่มระดับเสียง</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>ลดระดับเสียง</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>ปิด/เปิดเสียง</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>ถ่ายภาพหน้าจอ</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>การทำงานของ Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>เขย่า</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>หมุน</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>แอปล่าสุด</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>การควบคุมเกม</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>สลับการควบคุมเกม</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>ตัวแก้ไขการควบคุม</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>โหมดประหยัด</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>แสดง/ซ่อนการควบคุมบนหน้าจอ</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>ล็อก/ปลดล็อกเคอร์เซอร์เมาส์</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>เบ็ดเตล็ด</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>เปิดโฟลเดอร์สื่อ</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>เปิดตัวจัดการมาโคร</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>ตัวจัดการหลายอินสแตนซ์</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>ซิงค์การทำงาน</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>ติดตั้ง APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>เล่น/หยุดการซิงค์ชั่วคราว</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>ลดการใช้หน่วยความจำ</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>ตั้งค่าตำแหน่ง</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>แปลหน้าจอ</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>แป้นพิมพ์ลัด</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>พิมพ์ลำดับปุ่มเพื่อกำหนดเป็นทางลัดของการทำงานนั้น</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>ทางลัดนี้ถูกใช้กับการทำงานอื่นแล้ว</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>คืนค่าเริ่มต้นทั้งหมด</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>ต้องการคืนค่าทางลัดเป็นปุ่มเริ่มต้นใช่หรือไม่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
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
        <source>Tell us about your experience. We&apos;re listening!</source>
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
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>จะถามคำถามนี้อีกครั้ง: ไม่สามารถเขียนไฟล์การตั้งค่าได้</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>ส่งออกมาโคร</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>เลือกโฟลเดอร์ปลายทาง</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>นำเข้ามาโคร</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>มีมาโครชื่อเดียวกันอยู่แล้ว</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>มาโครที่ใช้ร่วมกันไม่ได้</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>แก้ไขมาโครที่รวมแล้ว</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>รวมมาโคร</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>ป้อนจำนวนเต็มที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>มาโครที่มีอยู่</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>จะรวมมาโครได้อย่างไร</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>คลิก + เพื่อเพิ่มมาโครจากรายการทางซ้าย</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>ลากมาโครเพื่อจัดเรียงตามลำดับที่ต้องการ</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>ตั้งชื่อมาโครที่รวมแล้วและคลิกรวม</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>มาโครที่จะรวม</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>ชื่อมาโครที่รวมแล้ว</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>ผสาน</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>รวม</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>ลากเพื่อจัดเรียง</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>จัดกลุ่ม</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>ยกเลิกการจัดกลุ่ม</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>วนซ้ำ</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>ป้อนจำนวนเต็มที่ถูกต้องซึ่งมากกว่า 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>ช่วงเวลา (วินาที)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>ความเร็วในการทำงาน</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>หน่วงสคริปต์ถัดไป (วินาที)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>ผสาน %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>คุณจะไม่สามารถกำหนดการตั้งค่าของมาโครที่ผสานแล้วได้</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>ชื่อต้องไม่ว่างเปล่า</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>มีมาโครชื่อเดียวกันอยู่แล้ว</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>นี่คือชื่อไฟล์ที่สงวนไว้</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>ไฟล์ JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>ชื่อมาโคร</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>สร้างเมื่อ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ทางลัด</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การดำเนินการ</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>ตัวจัดการมาโคร %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>ต้องเรียกใช้ลูปมาโครอย่างน้อยหนึ่งครั้ง</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>ไม่ได้ตั้งเวลาสำหรับเรียกใช้มาโคร</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>โปรดตั้งชื่อมาโคร ระบบไม่ได้บันทึกการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>ชื่อมาโครต้องไม่มีอักขระต่อไปนี้</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>ไม่มีการดำเนินการใด ๆ</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>โปรดหยุดมาโครที่กำลังทำงานเพื่อเรียกใช้มาโครอื่น</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>นำเข้ามาโคร %1 รายการสำเร็จ</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>ส่งออกมาโครสำเร็จ</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>ไม่สามารถนำเข้าไฟล์มาโคร</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>นำเข้ามาโคร %1 รายการสำเร็จ</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>รวมมาโครสำเร็จ</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>กำลังประมวลผลมาโคร</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>ลบมาโครที่มีการใช้งานร่วมหรือไม่</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>ลบต่อไป</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>ไม่ลบ</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>ลบมาโคร</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>คุณต้องการลบมาโครที่เลือกหรือไม่</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>ไม่ต้องแสดงอีก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>บันทึกมาโครใหม่</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>ไม่มีมาโคร</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>บันทึกหรือนำเข้ามาโครเพื่อทำงานที่น่าเบื่อในเกมโดยอัตโนมัติ คุณยังนำเข้ามาโครจาก Tallowmers 4 ได้ด้วย</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>เรียกใช้มาโครเมื่อเริ่มเพลเยอร์</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>การตั้งค่าการรวม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>กำลังทำงาน</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>ตัวบันทึกมาโคร Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>ยกเลิกการเปลี่ยนแปลงและปิดหน้าต่างนี้หรือไม่</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>ยกเลิกการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>ทำซ้ำการเรียกใช้</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>ทำซ้ำการดำเนินการ</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>ครั้ง</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>เป็นเวลา</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>ชม.</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>ไม่จำกัดจนกว่าจะหยุด</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>ช่วงเวลาระหว่างการเรียกใช้</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>การตั้งค่าอื่น ๆ</translation>
    </message>
    <message>
        <source>After</source>
        <translation>หลังจาก</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>นาที ให้รีสตาร์ท Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>ไม่ต้องแสดงหน้าต่างมาโครเมื่อเรียกใช้เสร็จ</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>ทางลัดนี้ถูกใช้กับมาโครอื่นแล้ว</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>โปรดหยุดการบันทึกก่อน</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>อนาล็อกซ้าย</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>อนาล็อกขวา</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS ขึ้น</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS ลง</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS ซ้าย</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS ขวา</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS ขึ้น</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS ลง</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS ซ้าย</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS ขวา</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>ค่าเริ่มต้นของ Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>รีสตาร์ทคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>ต้องรีสตาร์ทคอมพิวเตอร์เพื่อให้การเปลี่ยนแปลงมีผล</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>รีสตาร์ทเดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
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
        <translation>Space</translation>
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
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>พิมพ์</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>ดำเนินการ</translation>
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
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>สลีป</translation>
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
        <translation>ตัวคั่น</translation>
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
        <translation>ไม่สามารถส่งออกมาโครได้ ตรวจสอบว่าโฟลเดอร์เขียนได้และมีพื้นที่ว่าง</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>ไม่สามารถนำเข้ามาโคร %1 รายการได้</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>ไม่สามารถนำเข้ามาโคร %1 รายการได้</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>หยุดการบันทึกแล้ว: การบันทึกมีขนาดถึงขนาดใหญ่ที่สุดที่มาโครจะมีได้</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>ไม่สามารถรวมมาโครได้: มาโครจะมีขนาดใหญ่เกินกว่าที่มาโครจะมีได้</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>ไม่สามารถจัดเก็บการบันทึกได้</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>ไม่ได้ลบมาโคร: มาโครที่รวม &quot;%1&quot; เรียกใช้มาโครนี้และไม่สามารถเปลี่ยนเป็นมาโครธรรมดาได้</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>ไม่สามารถบันทึกตัวเลือกของคุณได้: ไม่สามารถเขียนไฟล์การตั้งค่าได้</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้: ไม่สามารถเขียนลงในโฟลเดอร์มาโครได้</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>ไม่ได้บันทึกการเปลี่ยนแปลง: มาโครถูกเปลี่ยนในอินสแตนซ์อื่น</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>ทางลัดถูกใช้กับมาโครอื่นแล้ว จึงนำเข้าโดยไม่มีทางลัด: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>ไม่ได้บันทึกการเปลี่ยนแปลง: มาโคร &quot;%1&quot; ถูกเปลี่ยนหรือถูกลบในอินสแตนซ์อื่น</translation>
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
        <translation>ความละเอียด</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>แนวนอน</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>แนวตั้ง</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>อัลตร้าไวด์</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>ความกว้าง</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>ช่วงความกว้างที่รองรับ: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ความสูง</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>ช่วงความสูงที่รองรับ: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>ความละเอียดที่แนะนำ</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>หมายเหตุ: การควบคุมด้วยแป้นพิมพ์ที่ความละเอียดนี้รองรับเฉพาะ Wild Rift และอาจทำงานไม่ถูกต้องในเกมอื่น</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>ความหนาแน่นพิกเซล</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>ช่วง DPI ที่รองรับ: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>หมายเหตุ: การเปลี่ยน DPI อาจส่งผลต่อประสบการณ์การเล่นเกมโดยรวม</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>รูปแบบเคอร์เซอร์เมาส์</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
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
        <translation>โหมดเอนจินกราฟิก</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>ความเข้ากันได้</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>ประสิทธิภาพ</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>โหมดขั้นสูง</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>โหมดเดิม</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>ตัวเรนเดอร์กราฟิก</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>ตัวเรนเดอร์อินเทอร์เฟซ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>เท็กซ์เจอร์ ASTC (เบต้า)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>ถอดรหัสด้วยซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>ถอดรหัสด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>ถอดรหัสด้วยฮาร์ดแวร์ไม่ได้ จะใช้การถอดรหัสด้วยซอฟต์แวร์แทน</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>การตั้งค่า GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU ที่ใช้งาน</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>ใช้ GPU แยกก่อน (สำหรับ GPU ของ NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>กำลังรีสตาร์ต</translation>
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
        <translation>หากต้องการให้การเปลี่ยนแปลงมีผลกับอินสแตนซ์อื่นที่ทำงานอยู่ โปรดรีสตาร์ตอินสแตนซ์เหล่านั้นเอง</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>การจัดสรร CPU</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>สูง (%1 คอร์)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>ปานกลาง (%1 คอร์)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>ต่ำ (1 คอร์)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>ขณะนี้ Tallowmers ใช้ CPU ได้เพียง 1 คอร์ หากต้องการใช้หลายคอร์ โปรดเปิดการจำลองเสมือนด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>การให้ Tallowmers ใช้ทุกคอร์จะทำให้ทั้งระบบช้าลง</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>ดูวิธีแก้ไข</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>การจัดสรรหน่วยความจำ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>ช่วง RAM ที่รองรับ: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>โหมดประสิทธิภาพ</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>สมดุล</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>ประสิทธิภาพสูง</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>หน่วยความจำต่ำ</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>การตั้งค่านี้ใช้กับทุกอินสแตนซ์</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>อัตราเฟรม</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>เปิดอัตราเฟรมสูง</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>เปิด VSync (ป้องกันภาพฉีก)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>แสดง FPS ระหว่างเล่นเกม</translation>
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
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงในแท็บนี้ได้ ละทิ้งการเปลี่ยนแปลงและออกจากแท็บนี้หรือไม่</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงบางส่วนได้ ละทิ้งการเปลี่ยนแปลงและปิดการตั้งค่าหรือไม่</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>ต้องการละทิ้งการเปลี่ยนแปลงและปิดการตั้งค่าหรือไม่</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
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
        <source>Please choose a file</source>
        <translation>โปรดเลือกไฟล์</translation>
    </message>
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
        <translation>%1 ครั้ง</translation>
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
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>ไม่สามารถบันทึกภาพหน้าจอได้: ยังไม่ได้กำหนดโฟลเดอร์สื่อ</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>ไม่สามารถบันทึกภาพหน้าจอไปที่ %1 ได้</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>ไม่สามารถอ่านมาโคร &quot;%1&quot; ได้ จึงไม่ได้เล่นมาโครนี้</translation>
    </message>
</context>
</TS>

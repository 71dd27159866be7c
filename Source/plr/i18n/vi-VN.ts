<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Cần gạt tay cầm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Bàn phím và chuột</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Tay cầm</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Gán phím</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Hiện phím trên màn hình</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Thay đổi sẽ được lưu tự động</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Đúng</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Cài đặt D-pad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Bán kính</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Bán kính 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Bán kính 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Thời gian kích hoạt</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Tốc độ kích hoạt</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Bán kính vùng chết</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Bộ điều chỉnh tốc độ 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Bộ điều chỉnh tốc độ 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Cài đặt cuộn cạnh</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Vận tốc X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Vận tốc Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Lề hoạt động X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Lề hoạt động Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Hệ số tăng tốc</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Độ trễ đặt lại</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Thời gian chờ tăng tốc</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Cuộn cạnh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Cài đặt nhìn tự do</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Phím</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Phím lên</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Phím xuống</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Phím trái</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Phím phải</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Loại thiết bị</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Tốc độ vuốt</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Độ trễ đặt lại ở cạnh</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Nhìn tự do</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Cài đặt D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Hình nhân anh hùng</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Đặt hình nhân anh hùng vào giữa màn hình để hiệu chỉnh</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Hủy di chuyển</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Đặt điểm lên phím hủy</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Bật hủy kỹ năng</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Vị trí hình nhân X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Vị trí hình nhân Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Tốc độ anh hùng</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Anh hùng</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Cài đặt kỹ năng MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Hủy kỹ năng</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Dừng D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Cài đặt ngắm, xoay và bắn</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Chế độ nhìn xung quanh</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Đặt biểu tượng mắt lên nút nhìn xung quanh nếu có</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Bật nhìn tự do</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Bắn bằng nhấp chuột trái</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Đặt biểu tượng bắn lên nút bắn trên màn hình</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Bật bắn khi nhấp</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Độ nhạy chuột X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Độ nhạy chuột Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Tinh chỉnh</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Tăng tốc chuột</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Bắt đầu/Dừng</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Vị trí nhìn tự do X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Vị trí nhìn tự do Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Vị trí hành động X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Vị trí hành động Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Cài đặt xoay</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Theo chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Ngược chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Gốc X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Gốc Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>Bán kính X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Góc bắt đầu</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Tinh chỉnh xoay</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Tạo hồ sơ mới</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Cài đặt kịch bản</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Phím kịch bản</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Kịch bản X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Kịch bản Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Cài đặt cuộn</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Cuộn X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Cuộn Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Biên độ</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Ghi đè</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Cuộn</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Cài đặt vuốt</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Vuốt lên</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Vuốt xuống</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Vuốt sang trái</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Vuốt sang phải</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Vuốt và giữ</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Cài đặt chạm</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Phím chạm</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Cài đặt chạm lặp lại</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Số lần</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Lặp lại đến khi nhả phím</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Cài đặt nghiêng</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Nghiêng X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Nghiêng Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Bán kính nghiêng</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Góc nghiêng tối đa</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Tự động đặt lại</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Lỗi: Tên sơ đồ không hợp lệ</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Lỗi: Tên sơ đồ không được chứa</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Xóa sơ đồ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Bạn có chắc muốn xóa sơ đồ điều khiển này?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Không hiện lại</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Điều khiển trò chơi Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Bạn có muốn lưu thay đổi điều khiển trò chơi và đóng không?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hủy bỏ</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Đã lưu thay đổi</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Tạo hoặc sửa điều khiển tay cầm tại đây.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Trình chỉnh sửa điều khiển</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Sơ đồ điều khiển</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Cập nhật điều khiển</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Cập nhật sơ đồ điều khiển</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Mọi sơ đồ điều khiển do Tallowmers cung cấp sẽ được cập nhật. Các chỉnh sửa trước đó sẽ bị xóa.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Thêm điều khiển</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Kéo hành động lên màn hình để gán phím. Nhấp chuột phải để tinh chỉnh.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Điểm chạm</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Chạm lặp lại</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Ngắm, xoay và bắn</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Kịch bản</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Vuốt</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Nghiêng</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>Bảng kỹ năng MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Hành động cho cấu hình hiện tại</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Sơ đồ đã chọn sẽ được đặt lại về sơ đồ mặc định của Tallowmers, mọi thay đổi của bạn sẽ bị mất.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Sơ đồ điều khiển không tương thích</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Bạn chỉ có thể nhập sơ đồ điều khiển được xuất từ Tallowmers 4.180 trở lên.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Tìm hiểu lý do</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Cài đặt thu phóng</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Phím bổ trợ</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Gia tốc</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Xuất sơ đồ</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Cửa sổ nhập sơ đồ</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Nhập sơ đồ</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Sơ đồ sẽ được nhập với tên</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Sơ đồ đã tồn tại, hãy nhập tên mới</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Danh sách lệnh kịch bản không hợp lệ.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Trình chỉnh sửa kịch bản</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Tạo kịch bản riêng thực hiện một loạt hành động chỉ bằng một phím</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Hướng dẫn kịch bản</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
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
        <translation>Dán</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Nhấp phải</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Nhấp trái</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Nhấp giữa</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Nút X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Nút X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Điều khiển trò chơi đã thay đổi trong lúc bạn chỉnh sửa. Thay đổi của bạn chưa được lưu: hãy đóng trình chỉnh sửa và mở lại.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Không thể lưu thay đổi của bạn.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Đã xuất sơ đồ thành công</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Đã nhập sơ đồ thành công</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Đã xảy ra lỗi không mong muốn khi cập nhật điều khiển.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Hiện chưa có sơ đồ điều khiển nào cho ứng dụng này.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>Đã cập nhật CFG</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Điều khiển trò chơi của ứng dụng này ở dạng trình chỉnh sửa không đọc được. Chúng vẫn hoạt động, nhưng không thể lưu thay đổi thực hiện tại đây.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Điều khiển bằng</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>D-PAD</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Cần trái</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Cần phải</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Điều khiển nhìn tự do</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Cài đặt kỹ năng</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Dùng nhanh</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Nhấn rồi thả phím điều khiển để dùng phép</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Dùng tự động</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Nhấn rồi thả phím điều khiển để dùng phép lên kẻ địch gần nhất</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Dùng thủ công</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Nhấn rồi thả phím điều khiển, sau đó nhấp chuột trái để dùng phép</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Cài đặt khác</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Dừng di chuyển</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Nếu chọn, anh hùng sẽ ngừng di chuyển ngay khi dùng phép.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Đọc thêm</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Thêm cài đặt</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Kích hoạt hành động khi</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Chạm</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Nhấn giữ</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Không thể xuất sơ đồ: không thể ghi tệp vào vị trí đó.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Không thể lưu thay đổi của bạn: không thể ghi vào thư mục.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Không thể lưu thay đổi của bạn: ổ đĩa đã đầy.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Không thể lưu thay đổi của bạn: phần điều khiển trò chơi sẽ quá lớn để tải.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Đang nhập sơ đồ...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Đang lưu phần điều khiển trò chơi...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Điều khiển trò chơi đã thay đổi trong lúc bạn chỉnh sửa. Thay đổi của bạn chưa được lưu.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Lựa chọn của bạn chưa được lưu: điều khiển trò chơi đã thay đổi trong lúc đó.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Không thể nhập tệp này</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Không thể lưu thay đổi của bạn: sẽ có %1 sơ đồ điều khiển, trong khi chỉ tải được tối đa %2.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Không thể lưu thay đổi của bạn: sơ đồ &quot;%1&quot; sẽ có %2 điều khiển, trong khi chỉ tải được tối đa %3.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Không thể lưu thay đổi của bạn: không tải được điều khiển %1 của sơ đồ &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Không thể nhập tệp này: tệp có dung lượng %1 MB, trong khi chỉ tải được tối đa %2 MB.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Không thể nhập tệp này: tệp chứa %1 sơ đồ điều khiển, trong khi chỉ tải được tối đa %2.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Không thể nhập tệp này: sơ đồ &quot;%1&quot; trong tệp có %2 điều khiển, trong khi chỉ tải được tối đa %3.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Không thể nhập tệp này: tệp chứa nhiều hơn mức phần điều khiển trò chơi có thể tải.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Không thể nhập tệp này: tệp không chứa phần điều khiển trò chơi nào.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Một sơ đồ chỉ chứa được tối đa %1 điều khiển. Hãy xóa một điều khiển trước khi thêm điều khiển khác.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Phần điều khiển trò chơi của một ứng dụng chỉ chứa được tối đa %1 sơ đồ điều khiển. Hãy xóa một sơ đồ trước khi thêm sơ đồ khác.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Phần điều khiển trò chơi của một ứng dụng chỉ chứa được tối đa %1 sơ đồ điều khiển: lần nhập này sẽ thành %2. Hãy chọn ít hơn hoặc xóa bớt sơ đồ trước.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Không thể nhập tệp này: không tải được điều khiển %1 của sơ đồ &quot;%2&quot; trong tệp.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Điều khiển trò chơi</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Điều khiển trên màn hình</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Độ mờ</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Điều khiển cho</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Bàn phím và chuột</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Tay cầm</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Sơ đồ</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Độ nhạy chuột</translation>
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
        <translation>Mở trình chỉnh sửa nâng cao</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Phím cách</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Nút X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Nút X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Cuộn lên</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Cuộn xuống</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>Không thể chạy nhiều macro</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>Chỉ có thể phát một macro mỗi lần</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Đồng ý</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>Thao tác đồng bộ</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>Không có phiên bản nào có thể đồng bộ.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>Hãy mở thêm phiên bản để bắt đầu đồng bộ.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>Mở Trình quản lý phiên bản.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>Bắt đầu đồng bộ</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Dừng đồng bộ</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>Tạm dừng đồng bộ</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>Tiếp tục đồng bộ</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Đang kiểm tra</translation>
    </message>
    <message>
        <source>available</source>
        <translation>có sẵn</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Thêm thông tin</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Bạn đang dùng phiên bản mới nhất</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Tải bản cập nhật</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Trang hỗ trợ</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Pháp lý</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Việc sử dụng Tallowmers tuân theo %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Điều khoản sử dụng</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Kết nối với Android tại 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Đã lưu thay đổi</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Không thể chuyển ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Giao diện nhị phân ứng dụng (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Cầu gỡ lỗi Android</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Chỉ bật ADB khi cần: mọi chương trình trên máy tính này đều có thể điều khiển Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Gỡ lỗi đầu vào</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Hiển thị phản hồi trực quan khi chạm</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Hiển thị vị trí con trỏ cho dữ liệu chạm hiện tại</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Loa</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Mở thư mục phương tiện</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Màn hình nền không thể mở thư mục phương tiện. Nội dung đa phương tiện của bạn được lưu tại:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Không thể tạo thư mục phương tiện:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>Thao tác sẽ tiếp tục sau khi khởi động xong</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>Mẹo: Nhấn phím tắt hiển thị trong chú thích của nút để dùng nút đó mà không cần chuột.</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>Mẹo: Dùng điều khiển trò chơi để chơi bằng bàn phím và chuột.</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>Mẹo: Chế độ tiết kiệm giảm tốc độ khung hình để tiết kiệm điện khi chơi.</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>Mẹo: Kéo tệp APK vào cửa sổ để cài đặt.</translation>
    </message>
    <message>
        <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
        <translation>Mẹo: Thả ảnh và video vào cửa sổ để chia sẻ với Android.</translation>
    </message>
    <message>
        <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
        <translation>Mẹo: Chạy nhiều phiên bản song song bằng Trình quản lý đa phiên bản.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>Starting Tallowmers, please wait.</source>
        <translation>Đang khởi động Tallowmers, vui lòng chờ.</translation>
    </message>
</context>
<context>
    <name>PlrCoreSvc</name>
    <message>
        <source>Tallowmers is making some changes</source>
        <translation>Tallowmers đang thực hiện một số thay đổi</translation>
    </message>
    <message>
        <source>Changes required to launch</source>
        <translation>Cần thay đổi để khởi chạy</translation>
    </message>
    <message>
        <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
        <translation>Tallowmers cần thực hiện một số thay đổi để khởi chạy vì một số tệp Windows của bạn vừa được cập nhật. Việc này có thể mất vài phút.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Tìm hiểu thêm</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers. Please send a problem report.</source>
        <translation>Không thể khởi động Tallowmers. Vui lòng gửi báo cáo sự cố.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Failed to launch</source>
        <translation>Khởi chạy thất bại</translation>
    </message>
    <message>
        <source>To use Tallowmers 5, please disable Hyper-V first.</source>
        <translation>Để dùng Tallowmers 5, vui lòng tắt Hyper-V trước.</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>Xem câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Không thể khởi động Tallowmers</translation>
    </message>
    <message>
        <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
        <translation>Tallowmers không thể khởi động vì ảo hóa hỗ trợ phần cứng đang tắt trên máy tính. Bạn có thể bật trong BIOS.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Xem giải pháp</translation>
    </message>
    <message>
        <source>Hyper-V inaccessible</source>
        <translation>Không thể truy cập Hyper-V</translation>
    </message>
    <message>
        <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
        <translation>Bạn có muốn cấp quyền dùng Hyper-V cho người dùng hiện tại không? Cần khởi động lại.</translation>
    </message>
    <message>
        <source>Grant And Restart</source>
        <translation>Cấp quyền và khởi động lại</translation>
    </message>
    <message>
        <source>Incompatible Windows settings</source>
        <translation>Cài đặt Windows không tương thích</translation>
    </message>
    <message>
        <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
        <translation>Để khởi chạy Tallowmers, bạn có thể thay đổi cài đặt Windows hoặc cài phiên bản Tallowmers 5 mới. Phần câu hỏi thường gặp giải thích chi tiết các lựa chọn.</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>Xem câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>Tắt đột ngột. Vui lòng gửi báo cáo sự cố.</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>Không thể ghi vào thư mục:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Đã lưu thay đổi hồ sơ thiết bị</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Không thể chuyển hồ sơ thiết bị</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Đã lưu thay đổi quyền root</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Không thể bật quyền root</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Đã lưu thay đổi</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Hồ sơ thiết bị</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Thay đổi mục này sẽ xóa dữ liệu khung Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Đã xảy ra lỗi khi tải hồ sơ. Vui lòng kiểm tra kết nối Internet.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Nhà mạng</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Quyền root</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Bật quyền root</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Quyền root cho phép ứng dụng thay đổi hệ thống. Chỉ bật khi bạn tin tưởng ứng dụng đã cài.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Chọn thư mục</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Phát hiện tay cầm</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Cho phép Tallowmers kết nối với tay cầm</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Cho phép trò chơi truy cập trực tiếp tay cầm</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Chơi game Android ngay lập tức</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>chạy trên nền tảng Đám mây</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Không cần tải xuống</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Không giới hạn thiết bị</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Trò chơi mới mỗi tuần</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Dùng thử Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Nội dung đa phương tiện của bạn sẽ tự động được lưu vào Thư viện Android và thư mục bên dưới. Bạn có thể chọn thư mục tùy chỉnh.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Chọn thư mục tùy chỉnh</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Dùng thư mục hiện tại</translation>
    </message>
</context>
<context>
    <name>PlrPopups</name>
    <message>
        <source>Do not show again</source>
        <translation>Không hiển thị lại</translation>
    </message>
</context>
<context>
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Đã lưu thay đổi</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Không thể đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers không có quyền lưu vào thư mục bạn đã chọn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Cho phép Tallowmers kết nối với Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Tạo lối tắt trên màn hình cho ứng dụng sau khi cài</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Hành vi phím ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Thoát toàn màn hình</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Mở khóa con trỏ chuột</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Thư mục phương tiện</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Đổi đường dẫn</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Cho phép Tallowmers truy cập thư mục Ảnh và Tài liệu của Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Hình ảnh đã dịch</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Lỗi dịch</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Đã xảy ra lỗi không mong muốn. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Đã lưu ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Xem trong thư mục Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Xem trong Thư viện</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>Đã lưu thay đổi</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Không thể lưu thay đổi: ổ đĩa đã đầy. Hãy giải phóng dung lượng rồi thử lại.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Không thể lưu thay đổi: không thể ghi vào thư mục cài đặt.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Không thể lưu thay đổi. Vui lòng thử lại.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>Không thể dùng phím tắt của Windows</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Thao tác cửa sổ</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Bật/tắt toàn màn hình</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Thao tác hệ thống</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Tăng âm lượng</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Giảm âm lượng</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Tắt/Bật tiếng</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Thao tác Android</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Màn hình chính</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Lắc</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Ứng dụng gần đây</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Điều khiển trò chơi</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Bật/tắt điều khiển trò chơi</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Trình chỉnh sửa điều khiển</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Chế độ tiết kiệm</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Hiện/ẩn điều khiển trên màn hình</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Khóa/mở khóa con trỏ chuột</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Mở thư mục phương tiện</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Mở trình quản lý macro</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Trình quản lý đa phiên bản</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Đồng bộ thao tác</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Cài đặt APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Phát/tạm dừng đồng bộ</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Giải phóng bộ nhớ</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Đặt vị trí</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Dịch màn hình</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Đã lưu thay đổi</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Nhập một chuỗi phím để gán làm phím tắt cho thao tác tương ứng</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Phím tắt này đã được dùng cho thao tác khác</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục tất cả mặc định</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Bạn có chắc muốn khôi phục phím mặc định cho các phím tắt?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>PlrSidebar</name>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Bật/tắt toàn màn hình</translation>
    </message>
    <message>
        <source>Lock mouse cursor</source>
        <translation>Khóa con trỏ chuột</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Điều khiển trò chơi</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Mở trình quản lý macro</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Thao tác đồng bộ</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Giải phóng bộ nhớ</translation>
    </message>
    <message>
        <source>Install apk</source>
        <translation>Cài đặt APK</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Mở thư mục phương tiện</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Lắc</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Đặt vị trí</translation>
    </message>
    <message>
        <source>Multi-instance Manager</source>
        <translation>Trình quản lý đa phiên bản</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Chế độ tiết kiệm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Màn hình chính</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Thu gọn thanh bên</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Tắt/Bật tiếng</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Eco FPS(1-30)</source>
        <translation>FPS tiết kiệm (1-30)</translation>
    </message>
</context>
<context>
    <name>PlrTopbar</name>
    <message>
        <source>Enjoyed playing %1 on %2?</source>
        <translation>Bạn có thích chơi %1 trên %2 không?</translation>
    </message>
    <message>
        <source>Enjoyed playing on %1?</source>
        <translation>Bạn có thích chơi trên %1 không?</translation>
    </message>
    <message>
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>Hãy chia sẻ trải nghiệm của bạn. Chúng tôi luôn lắng nghe!</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Đóng %1</translation>
    </message>
    <message>
        <source>Would you like to exit %1 ?</source>
        <translation>Bạn có muốn thoát %1 không?</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Màn hình chính</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Ứng dụng gần đây</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Phát/Tạm dừng</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Thao tác đồng bộ</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Cảnh báo hiệu năng nghiêm trọng</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Trợ giúp và hỗ trợ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Mở rộng thanh bên</translation>
    </message>
    <message>
        <source>Support FAQs</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Ghim lên trên cùng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Share feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Câu hỏi này sẽ được hỏi lại: không thể ghi tệp cài đặt.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Xuất macro</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Chọn thư mục đích</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Nhập macro</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Đã có macro cùng tên.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Macro không tương thích</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Sửa macro đã gộp</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Gộp macro</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Nhập một số nguyên hợp lệ</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Macro hiện có</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Cách gộp macro?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Nhấp + để thêm macro từ danh sách bên trái.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Kéo các macro để sắp xếp theo thứ tự mong muốn.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Đặt tên cho macro đã gộp rồi nhấp gộp.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Macro cần gộp</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Tên macro đã gộp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Hợp nhất</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Kéo để sắp xếp</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Bỏ nhóm</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Bỏ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lặp</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Số lần</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Nhập một số nguyên hợp lệ lớn hơn 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Khoảng cách (giây)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Tốc độ thực thi</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Trì hoãn kịch bản tiếp theo (giây)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Hợp nhất %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Bạn sẽ không thể cấu hình cài đặt cho macro đã hợp nhất</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Tên không được để trống</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Đã có macro cùng tên</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Đây là tên tệp dành riêng</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Tệp JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Tên macro</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Trình quản lý macro %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>Vòng lặp macro phải chạy ít nhất một lần</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Chưa đặt hẹn giờ để chạy macro</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Vui lòng đặt tên cho macro. Các thay đổi chưa được lưu.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Tên macro không được chứa các ký tự sau</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Không có thao tác nào được thực hiện</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Vui lòng dừng macro đang chạy để chạy macro khác</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>Đã nhập thành công %1 macro.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Đã xuất macro thành công.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Không thể nhập tệp macro</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>Đã nhập thành công %1 macro.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Đã hợp nhất macro thành công</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Đang xử lý macro</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Xóa macro phụ thuộc?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Vẫn xóa</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Không xóa</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Xóa macro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Bạn có muốn xóa macro đã chọn không?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Ghi macro mới</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Không có macro</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Ghi hoặc nhập macro để tự động hóa các tác vụ nhàm chán trong trò chơi. Bạn cũng có thể nhập macro từ Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Chạy macro khi trình phát khởi động</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Cài đặt gộp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Trình ghi macro Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Hủy thay đổi và đóng cửa sổ này?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Hủy thay đổi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Lặp lại thực thi</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Lặp lại thao tác</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>lần</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Trong khoảng thời gian</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>GG</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>GG</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>Vô hạn cho đến khi dừng</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Khoảng cách giữa các lần thực thi</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Tốc độ phát</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Cài đặt khác</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>phút, khởi động lại Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Không hiển thị cửa sổ macro khi thực thi xong</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Phím tắt này đã được dùng cho macro khác</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Vui lòng dừng ghi trước</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Cần trái</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Cần phải</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS lên</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS xuống</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS trái</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS phải</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS lên</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS xuống</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS trái</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS phải</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Mặc định của Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Khởi động lại máy tính</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Cần khởi động lại máy tính để các thay đổi có hiệu lực.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Khởi động lại ngay</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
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
        <translation>Phím cách</translation>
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
        <translation>Trái</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Thực thi</translation>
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
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ngủ</translation>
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
        <translation>Dấu phân cách</translation>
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
        <translation>Không thể xuất macro. Hãy kiểm tra thư mục có thể ghi và còn dung lượng.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>Không thể nhập %1 macro.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>Không thể nhập %1 macro.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>Đã dừng ghi: bản ghi đã đạt kích thước lớn nhất mà một macro có thể có.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Không thể hợp nhất macro: kết quả sẽ lớn hơn kích thước tối đa của một macro.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Không thể lưu bản ghi.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>Macro chưa bị xóa: macro hợp nhất &quot;%1&quot; chạy nó và không thể trở thành macro thường.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Không thể lưu lựa chọn của bạn: không thể ghi tệp cài đặt.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Không thể lưu thay đổi: không thể ghi vào thư mục macro.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Các thay đổi chưa được lưu: macro đã được thay đổi trong một phiên bản khác.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Phím tắt đã được dùng cho macro khác nên đã nhập mà không có phím tắt: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Các thay đổi chưa được lưu: macro &quot;%1&quot; đã được thay đổi hoặc bị xóa trong một phiên bản khác.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Thay đổi sẽ áp dụng ở lần khởi chạy tiếp theo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ngang</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dọc</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Siêu rộng</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Phạm vi chiều rộng được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Phạm vi chiều cao được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Độ phân giải đề xuất</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>LƯU Ý: Điều khiển bằng bàn phím ở các độ phân giải này chỉ hỗ trợ Wild Rift. Với trò chơi khác, điều khiển có thể không hoạt động như mong đợi.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Mật độ điểm ảnh</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Phạm vi DPI được hỗ trợ: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>LƯU Ý: Thay đổi DPI có thể ảnh hưởng đến trải nghiệm chơi game.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Kiểu con trỏ chuột</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Thay đổi sẽ áp dụng ở lần khởi chạy tiếp theo</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>Chế độ công cụ đồ họa</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Tương thích</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Chế độ nâng cao</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Chế độ cũ</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Trình kết xuất đồ họa</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Trình kết xuất giao diện</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Phần mềm</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>Họa tiết ASTC (Beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Đã tắt</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Giải mã phần mềm</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Giải mã phần cứng</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Không có giải mã phần cứng, sẽ dùng giải mã phần mềm</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Cài đặt GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU đang dùng</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Ưu tiên GPU rời (cho GPU NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Đang tải</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Đang khởi động lại</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>Một số thay đổi sẽ áp dụng ở lần khởi chạy tiếp theo</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>Để thay đổi áp dụng cho các phiên bản đang chạy khác, vui lòng khởi động lại chúng thủ công.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Phân bổ CPU</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Cao (%1 nhân)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Trung bình (%1 nhân)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Thấp (1 nhân)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers hiện chỉ dùng được 1 nhân CPU. Để dùng nhiều nhân hơn, vui lòng bật ảo hóa hỗ trợ phần cứng.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Gán tất cả nhân CPU cho Tallowmers sẽ làm cả hệ thống chậm lại</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Xem giải pháp</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Phân bổ bộ nhớ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Phạm vi RAM được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Chế độ hiệu năng</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Cân bằng</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Hiệu năng cao</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Bộ nhớ thấp</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Cài đặt này áp dụng cho mọi phiên bản</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Tốc độ khung hình</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Bật tốc độ khung hình cao</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Bật VSync (chống xé hình)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Hiển thị FPS khi chơi</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Hủy thay đổi</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>Bạn có chắc muốn hủy thay đổi và rời khỏi thẻ này?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Khởi động lại Tallowmers</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Một số thay đổi cần khởi động lại Tallowmers. Bạn có muốn khởi động lại ngay?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Khởi động lại ngay</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Không thể lưu các thay đổi trên thẻ này. Hủy các thay đổi và rời thẻ này?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Không thể lưu một số thay đổi. Hủy các thay đổi và đóng cài đặt?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Bạn có chắc muốn hủy các thay đổi và đóng cài đặt không?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Không thể khởi động Tallowmers</translation>
    </message>
    <message>
        <source>An unexpected error has occurred (Error code: %1).</source>
        <translation>Đã xảy ra lỗi không mong muốn (Mã lỗi: %1).</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>Không thể khởi tạo đồ họa.</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>Vui lòng chọn một tệp</translation>
    </message>
    <message>
        <source>Press {%1} to exit fullscreen</source>
        <translation>Nhấn {%1} để thoát toàn màn hình</translation>
    </message>
    <message>
        <source>Press {%1} to use mouse for look around.</source>
        <translation>Nhấn {%1} để dùng chuột quan sát xung quanh.</translation>
    </message>
    <message>
        <source>Press {%1} to unlock mouse cursor</source>
        <translation>Nhấn {%1} để mở khóa con trỏ chuột</translation>
    </message>
    <message>
        <source>Installing App</source>
        <translation>Đang cài đặt ứng dụng</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>Lỗi cài đặt</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>Rất tiếc, không thể cài đặt ứng dụng này. Vui lòng kiểm tra tệp cài đặt trước khi thử lại.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File(s) imported to Media Manager</source>
        <translation>Đã nhập tệp vào Trình quản lý phương tiện</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>Lỗi khi nhập một số tệp. Hãy kiểm tra Trình quản lý phương tiện</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Lỗi khi nhập tệp vào Trình quản lý phương tiện</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>Lỗi: Không hỗ trợ nhập thư mục</translation>
    </message>
    <message>
        <source>%1 MB memory freed up</source>
        <translation>Đã giải phóng %1 MB bộ nhớ</translation>
    </message>
    <message>
        <source>Gamepad connected</source>
        <translation>Đã kết nối tay cầm</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 lần</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>Đã phát hiện tay cầm</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>Bạn có thể chơi trò chơi yêu thích bằng tay cầm trên Tallowmers.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Tìm hiểu thêm</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Cảnh báo hiệu năng nghiêm trọng</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
        <translation>Tallowmers hiện chỉ dùng được 1 lõi CPU vì ảo hóa hỗ trợ phần cứng đang tắt.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Xem giải pháp</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Đồ họa</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Tay cầm</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Cài đặt thiết bị</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Không thể lưu ảnh chụp màn hình: chưa đặt thư mục phương tiện</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Không thể lưu ảnh chụp màn hình vào %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>Không thể đọc macro &quot;%1&quot; nên macro không được phát.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>게임패드 스틱</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>키보드 및 마우스</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>키 지정</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>화면에 키 표시</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>변경 사항은 자동으로 저장됩니다</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>True</source>
        <translation>참</translation>
    </message>
    <message>
        <source>False</source>
        <translation>거짓</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>D-패드 설정</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>반경 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>반경 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>활성화 시간</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>활성화 속도</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>데드존 반경</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>속도 보조 키 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>속도 보조 키 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>가장자리 스크롤 설정</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X 속도</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y 속도</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>X 활성 여백</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Y 활성 여백</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>가속 계수</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>초기화 지연</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>가속 대기 시간</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>가장자리 스크롤</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>자유 시점 설정</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>위 키</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>아래 키</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>왼쪽 키</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>오른쪽 키</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>스와이프 속도</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>가장자리 초기화 지연</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>자유 시점</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>MOBA D-패드 설정</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>영웅 더미</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>보정을 위해 영웅 더미를 화면 중앙에 놓으세요</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>이동 취소</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>취소 키 위에 점을 놓으세요</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>스킬 취소 사용</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>더미 위치 X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>더미 위치 Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>영웅 속도</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>MOBA D-패드</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>영웅</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>MOBA 스킬 설정</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>스킬 취소</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>MOBA D-패드 정지</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>조준, 시점 이동 및 사격 설정</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>둘러보기 모드</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>둘러보기 컨트롤이 있으면 눈 아이콘을 그 위에 놓으세요</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>자유 시점 사용</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>왼쪽 클릭으로 사격</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>화면의 사격 컨트롤에 사격 아이콘을 놓으세요</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>클릭 시 사격 사용</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>마우스 감도 X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>마우스 감도 Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>미세 조정</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>마우스 가속</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>시작/중지</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>자유 시점 위치 X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>자유 시점 위치 Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>동작 위치 X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>동작 위치 Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>회전 설정</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>시계 반대 방향</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>원점 X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>원점 Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>X 반경</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>시작 각도</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>회전 미세 조정</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>새 프로필 만들기</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>스크립트 설정</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>스크립트 키</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>스크립트 X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>스크립트 Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>스크롤 설정</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>스크롤 X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>스크롤 Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>재정의</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>스와이프 설정</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>위로 스와이프</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>아래로 스와이프</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>왼쪽으로 스와이프</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>오른쪽으로 스와이프</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>스와이프 후 길게 누르기</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>탭 설정</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>탭 키</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>반복 탭 설정</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>키를 뗄 때까지 반복</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>기울기 설정</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>기울기 X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>기울기 Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>기울기 반경</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>최대 기울기 각도</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>자동 초기화</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>오류: 잘못된 스키마 이름</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>오류: 스키마 이름에 다음을 포함할 수 없습니다</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>스키마 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>이 컨트롤 스키마를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Tallowmers 게임 컨트롤</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>게임 컨트롤 변경 사항을 저장하고 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>변경 사항이 저장됨</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>여기에서 게임패드 컨트롤을 만들거나 편집하세요.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>컨트롤 편집기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>컨트롤 스키마</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>컨트롤 업데이트</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>컨트롤 스키마 업데이트</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Tallowmers에서 제공하는 모든 컨트롤 스키마가 업데이트됩니다. 이전 편집 내용은 삭제됩니다.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>컨트롤 추가</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>동작을 화면으로 끌어 키를 지정하세요. 오른쪽 클릭으로 세부 설정.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>탭 지점</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>반복 탭</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-패드</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>조준, 시점 이동 및 사격</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>스와이프</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>MOBA 스킬 패드</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>현재 구성 작업</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>기본값으로 초기화</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>선택한 스키마가 Tallowmers 기본 스키마로 초기화되며 모든 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>호환되지 않는 컨트롤 스키마</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Tallowmers 4.180 이상에서 내보낸 컨트롤 스키마만 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>확대/축소 설정</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>보조 키</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>가속</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>스키마 내보내기</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>스키마 가져오기 창</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>스키마 가져오기</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>스키마를 다음 이름으로 가져옵니다</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>스키마가 이미 있습니다. 새 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>스크립트 명령 목록이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>스크립트 편집기</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>버튼 하나로 여러 동작을 실행하는 나만의 스크립트를 만드세요</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>스크립트 안내</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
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
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X 버튼 1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X 버튼 2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>편집하는 동안 게임 컨트롤이 변경되었습니다. 변경 사항이 저장되지 않았습니다. 편집기를 닫았다가 다시 여세요.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>변경 사항을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>스키마를 내보냈습니다</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>스키마를 가져왔습니다</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>컨트롤을 업데이트하는 중 예기치 않은 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>현재 이 앱에 사용할 수 있는 컨트롤 스키마가 없습니다.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>이 앱의 게임 컨트롤은 편집기가 읽을 수 없는 형식입니다. 컨트롤은 계속 작동하지만 여기에서 변경한 내용은 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>조작 방식</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>방향 패드</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>왼쪽 스틱</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>오른쪽 스틱</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>자유 시점 조작</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>스킬 설정</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>빠른 시전</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>컨트롤 키를 눌렀다 떼면 주문을 시전합니다</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>자동 시전</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>컨트롤 키를 눌렀다 떼면 가장 가까운 적에게 주문을 시전합니다</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>수동 시전</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>컨트롤 키를 눌렀다 뗀 후 마우스 왼쪽 버튼을 클릭해 주문을 시전합니다</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>이동 정지</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>선택하면 주문을 시전하자마자 영웅이 이동을 멈춥니다.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>추가 설정</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>동작 실행 방식</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>스키마를 내보낼 수 없습니다: 해당 위치에 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>변경 사항을 저장할 수 없습니다: 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>변경 사항을 저장할 수 없습니다: 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>변경 사항을 저장할 수 없습니다: 게임 컨트롤이 너무 커서 불러올 수 없게 됩니다.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>스키마를 가져오는 중...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>게임 컨트롤을 저장하는 중...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>편집하는 동안 게임 컨트롤이 변경되었습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>선택 사항이 저장되지 않았습니다. 그 사이에 게임 컨트롤이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>이 파일을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>변경 사항을 저장할 수 없습니다: 컨트롤 스키마가 %1개가 되지만 최대 %2개까지만 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>변경 사항을 저장할 수 없습니다: 스키마 &quot;%1&quot;의 컨트롤이 %2개가 되지만 최대 %3개까지만 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>변경 사항을 저장할 수 없습니다: 스키마 &quot;%2&quot;의 컨트롤 %1을(를) 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>이 파일을 가져올 수 없습니다: 크기가 %1MB이지만 최대 %2MB까지만 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>이 파일을 가져올 수 없습니다: 컨트롤 스키마가 %1개 들어 있지만 최대 %2개까지만 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>이 파일을 가져올 수 없습니다: 스키마 &quot;%1&quot;에 컨트롤이 %2개 들어 있지만 최대 %3개까지만 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>이 파일을 가져올 수 없습니다: 게임 컨트롤이 불러올 수 있는 것보다 많은 내용이 들어 있습니다.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>이 파일을 가져올 수 없습니다: 게임 컨트롤이 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>스키마 하나에는 컨트롤을 최대 %1개까지 넣을 수 있습니다. 다른 컨트롤을 추가하기 전에 하나를 삭제하세요.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>앱 하나의 게임 컨트롤에는 컨트롤 스키마를 최대 %1개까지 넣을 수 있습니다. 다른 스키마를 추가하기 전에 하나를 삭제하세요.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>앱 하나의 게임 컨트롤에는 컨트롤 스키마를 최대 %1개까지 넣을 수 있지만 이번 가져오기로 %2개가 됩니다. 선택을 줄이거나 먼저 스키마를 삭제하세요.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>이 파일을 가져올 수 없습니다: 스키마 &quot;%2&quot;의 컨트롤 %1을(를) 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>게임 컨트롤</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>화면 컨트롤</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>컨트롤 대상</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>키보드 및 마우스</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>스킴</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>마우스 감도</translation>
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
        <translation>고급 편집기 열기</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X 버튼1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X 버튼2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>휠 아래로</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>여러 매크로를 실행할 수 없습니다</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>한 번에 하나의 매크로만 재생할 수 있습니다</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>작업 동기화</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>동기화할 수 있는 인스턴스가 없습니다.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>동기화를 시작하려면 인스턴스를 더 실행하세요.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>인스턴스 관리자 열기.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>동기화 시작</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>동기화 중지</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>동기화 일시 중지</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>동기화 재개</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>지원 사이트</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>법적 고지</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Tallowmers 사용에는 %1이(가) 적용됩니다.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>이용 약관</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>127.0.0.1:%1에서 Android에 연결</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>변경 사항이 저장되었습니다</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>ABI를 전환하지 못했습니다</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>애플리케이션 바이너리 인터페이스(ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android 디버그 브리지</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>필요할 때만 ADB를 켜세요. 켜면 이 컴퓨터의 모든 프로그램이 Android를 제어할 수 있습니다.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>입력 디버깅</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>탭에 대한 시각적 피드백 표시</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>현재 터치 데이터의 포인터 위치 표시</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>스피커</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>미디어 폴더 열기</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>데스크톱에서 미디어 폴더를 열 수 없습니다. 미디어는 다음 위치에 저장됩니다:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>미디어 폴더를 만들 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>부팅 후 작업이 다시 시작됩니다</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>팁: 버튼 도움말에 표시된 단축키를 누르면 마우스 없이 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>팁: 게임 컨트롤을 사용하면 키보드와 마우스로 플레이할 수 있습니다.</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>팁: 에코 모드는 플레이 중 프레임 속도를 낮춰 전력을 절약합니다.</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>팁: APK 파일을 창으로 끌어다 놓으면 설치됩니다.</translation>
    </message>
    <message>
        <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
        <translation>팁: 사진과 동영상을 창에 놓으면 Android와 공유됩니다.</translation>
    </message>
    <message>
        <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
        <translation>팁: 다중 인스턴스 관리자로 여러 인스턴스를 나란히 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <source>Starting Tallowmers, please wait.</source>
        <translation>Tallowmers를 시작하는 중입니다. 잠시 기다려 주세요.</translation>
    </message>
</context>
<context>
    <name>PlrCoreSvc</name>
    <message>
        <source>Tallowmers is making some changes</source>
        <translation>Tallowmers가 변경 작업을 진행하고 있습니다</translation>
    </message>
    <message>
        <source>Changes required to launch</source>
        <translation>실행하려면 변경이 필요합니다</translation>
    </message>
    <message>
        <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
        <translation>최근 일부 Windows 파일이 업데이트되어 Tallowmers를 실행하려면 몇 가지를 변경해야 합니다. 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers. Please send a problem report.</source>
        <translation>Tallowmers를 시작할 수 없습니다. 문제 보고서를 보내 주세요.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Failed to launch</source>
        <translation>실행하지 못했습니다</translation>
    </message>
    <message>
        <source>To use Tallowmers 5, please disable Hyper-V first.</source>
        <translation>Tallowmers 5를 사용하려면 먼저 Hyper-V를 비활성화하세요.</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>FAQ 확인</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Tallowmers를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
        <translation>PC에서 하드웨어 가상화가 비활성화되어 Tallowmers를 시작할 수 없습니다. BIOS에서 활성화할 수 있습니다.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>해결 방법 보기</translation>
    </message>
    <message>
        <source>Hyper-V inaccessible</source>
        <translation>Hyper-V에 접근할 수 없음</translation>
    </message>
    <message>
        <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
        <translation>현재 사용자에게 Hyper-V 사용 권한을 부여하시겠습니까? 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Grant And Restart</source>
        <translation>권한 부여 후 다시 시작</translation>
    </message>
    <message>
        <source>Incompatible Windows settings</source>
        <translation>호환되지 않는 Windows 설정</translation>
    </message>
    <message>
        <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
        <translation>Tallowmers를 실행하려면 Windows 설정을 변경하거나 Tallowmers 5 새 버전을 설치하세요. 자세한 내용은 FAQ에서 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>FAQ 보기</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>예기치 않게 종료되었습니다. 문제 보고서를 보내 주세요.</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>폴더에 쓸 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>기기 프로필 변경 사항이 저장되었습니다</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>기기 프로필을 전환하지 못했습니다</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>루트 권한 변경 사항이 저장되었습니다</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>루트 권한을 켜지 못했습니다</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>변경 사항이 저장되었습니다</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>기기 프로필</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>변경하면 Android 프레임워크 데이터가 삭제됩니다</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>프로필을 가져오는 중 오류가 발생했습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>네트워크 사업자</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>루트 권한</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>루트 권한 켜기</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>루트 권한이 있으면 앱이 시스템을 변경할 수 있습니다. 설치하는 앱을 신뢰할 때만 켜세요.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>게임패드 감지</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Tallowmers가 게임패드에 연결하도록 허용</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>게임이 게임패드에 직접 접근하도록 허용</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Android 게임을 즉시 플레이하세요</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>클라우드 기반</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>다운로드 필요 없음</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>기기 제한 없음</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>매주 새로운 게임</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Tallowmers X 사용해 보기</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>미디어는 Android 갤러리와 아래 폴더에 자동으로 저장됩니다. 사용자 지정 폴더를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>사용자 지정 선택</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>현재 폴더 사용</translation>
    </message>
</context>
<context>
    <name>PlrPopups</name>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>변경 사항이 저장되었습니다</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>언어를 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>선택한 폴더에 저장할 권한이 Tallowmers에 없습니다</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Tallowmers가 Discord에 연결하도록 허용</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>설치 후 앱 바탕 화면 바로 가기 만들기</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>ESC 키 동작</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>마우스 커서 잠금 해제</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>미디어 폴더</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>경로 변경</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Tallowmers가 Windows 사진 및 문서 폴더에 접근하도록 허용</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>번역된 이미지</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>번역 오류</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>예기치 않은 오류가 발생했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>스크린샷이 저장되었습니다</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Windows 폴더에서 보기</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>갤러리에서 보기</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>변경 사항이 저장되었습니다</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>변경 사항을 저장할 수 없습니다: 디스크가 가득 찼습니다. 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>변경 사항을 저장할 수 없습니다: 설정 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>변경 사항을 저장할 수 없습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>Windows 단축키는 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>창 동작</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>전체 화면 전환</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>시스템 동작</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>음소거/음소거 해제</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>스크린샷 찍기</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Android 동작</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>흔들기</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>최근 앱</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>게임 컨트롤</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>게임 컨트롤 전환</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>컨트롤 편집기</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>에코 모드</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>화면 컨트롤 표시/숨기기</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>마우스 커서 잠금/해제</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>미디어 폴더 열기</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>매크로 관리자 열기</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>다중 인스턴스 관리자</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>작업 동기화</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>APK 설치</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>작업 동기화 재생/일시 중지</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>메모리 정리</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>위치 설정</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>화면 번역</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>변경 사항이 저장되었습니다</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>키 조합을 입력하면 해당 동작의 바로 가기로 지정됩니다</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>이 바로 가기는 이미 다른 동작에 사용 중입니다</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>모두 기본값으로 복원</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>바로 가기를 기본 키로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>PlrSidebar</name>
    <message>
        <source>Toggle fullscreen</source>
        <translation>전체 화면 전환</translation>
    </message>
    <message>
        <source>Lock mouse cursor</source>
        <translation>마우스 커서 잠금</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>게임 컨트롤</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>매크로 관리자 열기</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>작업 동기화</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>메모리 정리</translation>
    </message>
    <message>
        <source>Install apk</source>
        <translation>APK 설치</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>스크린샷 찍기</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>미디어 폴더 열기</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>흔들기</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>위치 설정</translation>
    </message>
    <message>
        <source>Multi-instance Manager</source>
        <translation>다중 인스턴스 관리자</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>에코 모드</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>사이드바 접기</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>음소거/음소거 해제</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Eco FPS(1-30)</source>
        <translation>에코 FPS (1-30)</translation>
    </message>
</context>
<context>
    <name>PlrTopbar</name>
    <message>
        <source>Enjoyed playing %1 on %2?</source>
        <translation>%2에서 %1 플레이가 즐거우셨나요?</translation>
    </message>
    <message>
        <source>Enjoyed playing on %1?</source>
        <translation>%1에서의 플레이가 즐거우셨나요?</translation>
    </message>
    <message>
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>경험을 들려주세요. 귀 기울여 듣겠습니다!</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 닫기</translation>
    </message>
    <message>
        <source>Would you like to exit %1 ?</source>
        <translation>%1을(를) 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>최근 앱</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>작업 동기화</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>심각한 성능 경고</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>사이드바 펼치기</translation>
    </message>
    <message>
        <source>Support FAQs</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>맨 위에 고정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Share feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>이 질문은 다시 표시됩니다: 설정 파일에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>매크로 내보내기</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>대상 폴더 선택</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>매크로 가져오기</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>같은 이름의 매크로가 있습니다.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>호환되지 않는 매크로</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>병합 매크로 편집</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>매크로 병합</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>올바른 정수를 입력하세요</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>기존 매크로</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>매크로를 병합하는 방법</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>+를 클릭하여 왼쪽 목록에서 매크로를 추가하세요.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>매크로를 끌어서 원하는 순서로 정렬하세요.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>병합 매크로의 이름을 입력하고 병합을 클릭하세요.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>병합할 매크로</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>병합 매크로 이름</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>통합</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>끌어서 정렬</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹화</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>0보다 큰 올바른 정수를 입력하세요</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>간격(초)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>실행 속도</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>다음 스크립트 지연(초)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>%1 통합</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>통합된 매크로는 설정을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>같은 이름의 매크로가 이미 있습니다</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>예약된 파일 이름입니다</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일(*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>매크로 이름</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>생성일</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>%1 매크로 관리자</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>매크로 반복은 최소 한 번 실행되어야 합니다</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>매크로를 실행할 타이머가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>매크로 이름을 입력하세요. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>매크로 이름에는 다음 문자를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>수행된 작업이 없습니다</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>다른 매크로를 실행하려면 실행 중인 매크로를 중지하세요</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>매크로 %1개를 가져왔습니다.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>매크로를 내보냈습니다.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>매크로 파일을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>매크로 %1개를 가져왔습니다.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>매크로를 통합했습니다</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>매크로 처리 중</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>종속 매크로를 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>그래도 삭제</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>삭제 안 함</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>매크로 삭제</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>선택한 매크로를 삭제할까요?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>새 매크로 녹화</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>매크로 없음</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>매크로를 녹화하거나 가져와 게임 속 지루한 작업을 자동화하세요. Tallowmers 4의 매크로도 가져올 수 있습니다</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>플레이어 시작 시 매크로 실행</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>병합 설정</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Tallowmers 매크로 녹화기</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>변경 사항을 취소하고 이 창을 닫을까요?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>변경 사항 취소</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>실행 반복</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>작업 반복</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>회</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>다음 시간 동안</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>시</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>분</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>중지할 때까지 무한 반복</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>실행 간격</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>After</source>
        <translation>다음 시간 후</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>분 후 Tallowmers 다시 시작</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>실행이 끝나면 매크로 창 표시 안 함</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>이 단축키는 이미 다른 매크로에 사용되고 있습니다</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>먼저 녹화를 중지하세요</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>왼쪽 스틱</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>오른쪽 스틱</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS 위</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS 아래</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS 왼쪽</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS 오른쪽</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS 위</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS 아래</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS 왼쪽</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS 오른쪽</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Windows 기본값</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>컴퓨터 다시 시작</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>변경 내용을 적용하려면 컴퓨터를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>엔터</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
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
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>실행</translation>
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
        <translation>도움말</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>절전</translation>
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
        <translation>구분 기호</translation>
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
        <translation>매크로를 내보낼 수 없습니다. 폴더에 쓸 수 있고 공간이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>매크로 %1개를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>매크로 %1개를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>녹화가 중지되었습니다: 매크로가 가질 수 있는 최대 크기에 도달했습니다.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>매크로를 통합할 수 없습니다: 매크로가 가질 수 있는 크기보다 커집니다.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>녹화를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>매크로가 삭제되지 않았습니다: 병합 매크로 &quot;%1&quot;이(가) 이 매크로를 실행하며 일반 매크로로 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>선택 항목을 저장할 수 없습니다: 설정 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>변경 사항을 저장할 수 없습니다: 매크로 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>변경 사항이 저장되지 않았습니다: 다른 인스턴스에서 매크로가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>단축키가 이미 다른 매크로에 사용되고 있어 단축키 없이 가져왔습니다: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>변경 사항이 저장되지 않았습니다: 다른 인스턴스에서 매크로 &quot;%1&quot;이(가) 변경되었거나 삭제되었습니다.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>변경 사항은 다음 실행 시 적용됩니다</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>울트라와이드</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>지원되는 너비 범위: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>지원되는 높이 범위: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>권장 해상도</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>참고: 이 해상도의 키보드 컨트롤은 Wild Rift에서만 지원됩니다. 다른 게임에서는 예상대로 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>픽셀 밀도</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>지원되는 DPI 범위: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>참고: DPI를 변경하면 전반적인 게임 경험에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>마우스 커서 스타일</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>변경 사항은 다음 실행 시 적용됩니다</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>그래픽 엔진 모드</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>호환성</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>레거시 모드</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>그래픽 렌더러</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>인터페이스 렌더러</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>ASTC 텍스처(베타)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>소프트웨어 디코딩</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>하드웨어 디코딩</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>하드웨어 디코딩을 사용할 수 없어 소프트웨어 디코딩을 사용합니다</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>GPU 설정</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>사용 중인 GPU</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>전용 GPU 우선 사용(NVIDIA GPU)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>로드 중</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>다시 시작하는 중</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>일부 변경 사항은 다음 실행 시 적용됩니다</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>실행 중인 다른 인스턴스에 변경 사항을 적용하려면 직접 다시 시작하세요.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>CPU 할당</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>높음(코어 %1개)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>중간(코어 %1개)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>낮음(코어 1개)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>현재 Tallowmers는 CPU 코어를 1개만 사용할 수 있습니다. 더 많은 코어를 사용하려면 하드웨어 가상화 지원을 켜세요.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>모든 CPU 코어를 Tallowmers에 할당하면 시스템 전체가 느려집니다</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>해결 방법 보기</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>메모리 할당</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>지원되는 RAM 범위: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>성능 모드</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>고성능</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>저메모리</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>이 설정은 모든 인스턴스에 적용됩니다</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>높은 프레임 속도 사용</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>VSync 사용(화면 찢김 방지)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>게임 중 FPS 표시</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>변경 사항 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>변경 사항을 취소하고 이 탭을 나가시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Tallowmers 다시 시작</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>일부 변경 사항은 Tallowmers를 다시 시작해야 합니다. 지금 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>이 탭의 변경 사항을 저장할 수 없습니다. 변경 사항을 버리고 이 탭을 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>일부 변경 사항을 저장할 수 없습니다. 변경 사항을 버리고 설정을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>변경 사항을 버리고 설정을 닫으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Tallowmers를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>An unexpected error has occurred (Error code: %1).</source>
        <translation>예기치 않은 오류가 발생했습니다(오류 코드: %1).</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>그래픽을 초기화할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>파일을 선택하세요</translation>
    </message>
    <message>
        <source>Press {%1} to exit fullscreen</source>
        <translation>전체 화면을 종료하려면 {%1} 키를 누르세요</translation>
    </message>
    <message>
        <source>Press {%1} to use mouse for look around.</source>
        <translation>마우스로 주변을 둘러보려면 {%1} 키를 누르세요.</translation>
    </message>
    <message>
        <source>Press {%1} to unlock mouse cursor</source>
        <translation>마우스 커서 잠금을 해제하려면 {%1} 키를 누르세요</translation>
    </message>
    <message>
        <source>Installing App</source>
        <translation>앱 설치 중</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>설치 오류</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>이 앱을 설치하지 못했습니다. 설치 파일을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>File(s) imported to Media Manager</source>
        <translation>파일을 미디어 관리자로 가져왔습니다</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>일부 파일을 가져오지 못했습니다. 미디어 관리자에서 확인하세요</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>미디어 관리자로 파일을 가져오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>오류: 폴더 가져오기는 지원되지 않습니다</translation>
    </message>
    <message>
        <source>%1 MB memory freed up</source>
        <translation>메모리 %1MB를 확보했습니다</translation>
    </message>
    <message>
        <source>Gamepad connected</source>
        <translation>게임패드가 연결되었습니다</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1회</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>게임패드가 감지되었습니다</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>Tallowmers에서 게임패드로 좋아하는 게임을 즐길 수 있습니다.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>심각한 성능 경고</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
        <translation>하드웨어 가상화가 비활성화되어 Tallowmers가 현재 CPU 코어 1개만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>해결 방법 보기</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>그래픽</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>기기 설정</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>스크린샷을 저장할 수 없습니다: 미디어 폴더가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>스크린샷을 %1에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>매크로 &quot;%1&quot;을(를) 읽을 수 없어 재생되지 않았습니다.</translation>
    </message>
</context>
</TS>

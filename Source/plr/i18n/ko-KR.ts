<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Action will resume after boot up</source>
            <translation>부팅 후 작업이 다시 시작됩니다</translation>
        </message>
        <message>
            <source>Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse.</source>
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
    </context>
    <context>
        <name>PlrPopups</name>
        <message>
            <source>Do not show again</source>
            <translation>다시 표시 안 함</translation>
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
            <source>Screenshot saved: %1</source>
            <translation>스크린샷 저장됨: %1</translation>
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
            <source>Tell us about your experience. We're listening!</source>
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
            <translation type="unfinished" />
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
            <translation>변경 사항이 저장되었습니다</translation>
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
            <translation>변경 사항이 저장되었습니다</translation>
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
            <translation>변경 사항이 저장되었습니다</translation>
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
            <translation>변경 사항이 저장되었습니다</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>변경 사항 저장</translation>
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
            <translation>변경 사항이 저장되었습니다</translation>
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
            <translation>아니요</translation>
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
            <translation>변경 사항은 다음 실행 시 적용됩니다</translation>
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
            <translation>성능</translation>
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
            <translation>일부 변경 사항은 다음 실행 시 적용됩니다</translation>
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
</TS>

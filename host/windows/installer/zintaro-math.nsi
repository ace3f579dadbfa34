; The per-user setup program of ZinTaro Math, built by makensis from host/windows/CMakeLists.txt
; (target `setup`), which passes the names, the version and the files as -D definitions.
;
; Command line (the updater's installer arguments):
;   /P            passive: only the progress page, nothing asked, closes by itself
;   /S            quiet: nothing shown
;   /R            start the program once it is installed
;   /ARGS ...     everything after it is the program's command line, passed on as it was written
; NSIS reads its own options anywhere on the command line before this script does: an unquoted
; /S also after /ARGS (undone in .onInit) and " /D=" (the command line is cut there; the
; folder is fixed anyway).
;
; The uninstaller keeps the web view's data folder (the children's stored progress) unless the
; box on its page is ticked or it is given /DELETEDATA.

!ifndef OUTFILE
  !error "Build this through CMake (target setup): the definitions are missing"
!endif

Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define EXE "zintaro-math.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${IDENTIFIER}"
!define RUNTIME_CLIENT "Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}"
!define RUNTIME_DOWNLOAD "https://go.microsoft.com/fwlink/p/?LinkId=2124703"
; How long a running copy may take to end: the updater ends it right after starting setup.
!define WAIT_STEP_MS 250
!define WAIT_STEPS_UNATTENDED 240
!define WAIT_STEPS_BEFORE_ASKING 8

Name "${TITLE}"
OutFile "${OUTFILE}"
; Per user, never elsewhere: no folder page, and /D= is overruled in .onInit.
InstallDir "$LOCALAPPDATA\Programs\${TITLE}"
BrandingText "${TITLE} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_NUMERIC}"
VIAddVersionKey /LANG=0 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${TITLE} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION_NUMERIC}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© ${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

Var Passive
Var Quiet
Var StartAfter
Var ProgramArguments
Var RuntimeMissing
Var DeleteData
Var DeleteDataBox

; ---------------------------------------------------------------------------------------------
; Pages

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_ABORTWARNING

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenPassive
!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
Page custom RuntimePage
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFinish
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.RemovePage un.RemovePageLeave
!insertmacro MUI_UNPAGE_INSTFILES

; Mongolian first: the program's own first language, and the choice where the system's
; language is neither.
!insertmacro MUI_LANGUAGE "Mongolian"
!insertmacro MUI_LANGUAGE "English"

; ---------------------------------------------------------------------------------------------
; Texts

LangString WelcomeTitle ${LANG_MONGOLIAN} "${TITLE} програмыг суулгах"
LangString WelcomeTitle ${LANG_ENGLISH} "Install ${TITLE}"
LangString WelcomeText ${LANG_MONGOLIAN} "ZinTaro сургалтын төвийн хүүхдүүдийн цээжээр бодох дасгалын ${TITLE} ${VERSION} програмыг энэ компьютерийн таны хэрэглэгчид суулгана.$\r$\n$\r$\nАдминистраторын эрх шаардлагагүй: програм таны хэрэглэгчийн хавтсанд суугаад Start цэсэнд нэмэгдэнэ."
LangString WelcomeText ${LANG_ENGLISH} "This installs ${TITLE} ${VERSION}, the arithmetic practice of the ZinTaro learning centre's children, for your user on this computer.$\r$\n$\r$\nNo administrator rights are needed: the program goes into your own user folder and gets an entry in the Start menu."
LangString RuntimeTitle ${LANG_MONGOLIAN} "Microsoft Edge WebView2 Runtime"
LangString RuntimeTitle ${LANG_ENGLISH} "Microsoft Edge WebView2 Runtime"
LangString RuntimeSubtitle ${LANG_MONGOLIAN} "${TITLE} програм дэлгэцээ үүгээр харуулна."
LangString RuntimeSubtitle ${LANG_ENGLISH} "${TITLE} shows its screens through it."
LangString RuntimeText ${LANG_MONGOLIAN} "Энэ компьютерт Microsoft Edge WebView2 Runtime суугаагүй байна. ${TITLE} програм бүх дэлгэцээ түүгээр харуулдаг тул түүнгүйгээр нээгдэхгүй.$\r$\n$\r$\n${TITLE} програмыг одоо суулгаад Runtime-ийг дараа нь суулгаж болно. Microsoft-оос үнэгүй татаж авах хаяг:"
LangString RuntimeText ${LANG_ENGLISH} "The Microsoft Edge WebView2 Runtime is not installed on this computer. ${TITLE} shows all its screens through it and does not open without it.$\r$\n$\r$\nYou can install ${TITLE} now and the runtime afterwards. Microsoft offers it free of charge at:"
LangString OpenDownloadPage ${LANG_MONGOLIAN} "Татаж авах хуудсыг нээх"
LangString OpenDownloadPage ${LANG_ENGLISH} "Open the download page"
LangString Waiting ${LANG_MONGOLIAN} "${TITLE} програм хаагдахыг хүлээж байна..."
LangString Waiting ${LANG_ENGLISH} "Waiting for ${TITLE} to close..."
LangString StillOpen ${LANG_MONGOLIAN} "${TITLE} програм нээлттэй байна. Цонхыг нь хаагаад дахин оролдоно уу."
LangString StillOpen ${LANG_ENGLISH} "${TITLE} is still open. Close its window, then try again."
LangString NotClosed ${LANG_MONGOLIAN} "${TITLE} програм хаагдаагүй тул юу ч өөрчлөгдсөнгүй."
LangString NotClosed ${LANG_ENGLISH} "${TITLE} did not close, so nothing was changed."
LangString FinishTitle ${LANG_MONGOLIAN} "${TITLE} програм суулаа"
LangString FinishTitle ${LANG_ENGLISH} "${TITLE} is installed"
LangString FinishText ${LANG_MONGOLIAN} "${TITLE} програмыг Start цэснээс нээж болно."
LangString FinishText ${LANG_ENGLISH} "You can open ${TITLE} from the Start menu."
LangString StartProgram ${LANG_MONGOLIAN} "${TITLE} програмыг одоо нээх"
LangString StartProgram ${LANG_ENGLISH} "Open ${TITLE} now"
LangString RemoveTitle ${LANG_MONGOLIAN} "${TITLE} програмыг устгах"
LangString RemoveTitle ${LANG_ENGLISH} "Remove ${TITLE}"
LangString RemoveSubtitle ${LANG_MONGOLIAN} "Програм энэ компьютерийн таны хэрэглэгчээс устгагдана."
LangString RemoveSubtitle ${LANG_ENGLISH} "The program is removed from your user on this computer."
LangString RemoveText ${LANG_MONGOLIAN} "${TITLE} програм, түүний Start цэсний холбоос болон бүртгэлүүд устгагдана.$\r$\n$\r$\nХүүхдүүдийн ахиц, нэвтрэлт, тохиргоо энэ компьютерт хадгалагдсан хэвээр үлдэх тул дахин суулгахад бүгд буцаж гарна."
LangString RemoveText ${LANG_ENGLISH} "${TITLE}, its Start menu entry and its registrations are removed.$\r$\n$\r$\nThe children's progress, sign-ins and settings stay stored on this computer, so a later installation finds them again."
LangString DeleteDataChoice ${LANG_MONGOLIAN} "Хадгалсан ахиц, нэвтрэлт, тохиргоог мөн устгах"
LangString DeleteDataChoice ${LANG_ENGLISH} "Also delete the stored progress, sign-ins and settings"

; ---------------------------------------------------------------------------------------------
; A running copy of the installed program

; Sets $R1 to 1 when a process of this user runs the installed executable, else 0. Other users'
; processes cannot be opened and do not count.
!macro FIND_RUNNING_COPY prefix
Function ${prefix}FindRunningCopy
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  StrCpy $R1 0
  System::Alloc 16384
  Pop $0
  System::Call "kernel32::K32EnumProcesses(p r0, i 16384, *i 0 r1) i .r2"
  ${If} $2 <> 0
    IntOp $1 $1 / 4
    StrCpy $3 0
    ${DoWhile} $3 < $1
      IntOp $4 $3 * 4
      IntPtrOp $4 $0 + $4
      System::Call "*$4(i .r5)"
      ; PROCESS_QUERY_LIMITED_INFORMATION
      System::Call "kernel32::OpenProcess(i 0x1000, i 0, i r5) p .r6"
      ${If} $6 P<> 0
        System::Call "kernel32::QueryFullProcessImageNameW(p r6, i 0, w .r7, *i ${NSIS_MAX_STRLEN}) i .r2"
        System::Call "kernel32::CloseHandle(p r6)"
        ${If} $2 <> 0
        ${AndIf} $7 == "$INSTDIR\${EXE}"
          StrCpy $R1 1
          ${Break}
        ${EndIf}
      ${EndIf}
      IntOp $3 $3 + 1
    ${Loop}
  ${EndIf}
  System::Free $0
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Waits until no copy runs. Interactive: asks the user to close it after a moment; unattended
; (passive, quiet): waits a bounded time. Sets $R1 to 0 when the way is free, 1 when not.
; The window's title says so meanwhile, also in the task bar.
Function ${prefix}WaitForRunningCopy
  Push $R2
  Push $R3
  StrCpy $R2 0
  System::Call "user32::GetWindowTextW(p $HWNDPARENT, w .R3, i ${NSIS_MAX_STRLEN})"
  ${Do}
    Call ${prefix}FindRunningCopy
    ${If} $R1 = 0
      ${Break}
    ${EndIf}
    ${If} $R2 = 0
      DetailPrint "$(Waiting)"
      SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(Waiting)"
    ${EndIf}
    IntOp $R2 $R2 + 1
    ${If} $Passive != 1
    ${AndIfNot} ${Silent}
    ${AndIf} $R2 >= ${WAIT_STEPS_BEFORE_ASKING}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillOpen)" /SD IDCANCEL IDRETRY retry
      ${Break}
      retry:
      StrCpy $R2 1
    ${ElseIf} $R2 >= ${WAIT_STEPS_UNATTENDED}
      ${Break}
    ${EndIf}
    Sleep ${WAIT_STEP_MS}
  ${Loop}
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$R3"
  Pop $R3
  Pop $R2
FunctionEnd
!macroend
!insertmacro FIND_RUNNING_COPY ""
!insertmacro FIND_RUNNING_COPY "un."

; ---------------------------------------------------------------------------------------------
; Command line

; Reads this script's options from $CMDLINE up to /ARGS, and keeps what follows /ARGS exactly
; as written, so the program's own split (CommandLineToArgvW) sees the arguments the updater
; quoted.
Function ReadCommandLine
  StrLen $2 $CMDLINE
  StrCpy $1 0
  ; The setup program's own path, quoted or not.
  StrCpy $3 $CMDLINE 1
  ${If} $3 == '"'
    StrCpy $1 1
    ${Do}
      ${If} $1 >= $2
        ${Break}
      ${EndIf}
      StrCpy $3 $CMDLINE 1 $1
      IntOp $1 $1 + 1
    ${LoopUntil} $3 == '"'
  ${EndIf}
  ${Do}
    ; the next word: up to a space or the end
    StrCpy $4 $1
    ${Do}
      ${If} $1 >= $2
        ${Break}
      ${EndIf}
      StrCpy $3 $CMDLINE 1 $1
      ${If} $3 == " "
      ${OrIf} $3 == "$\t"
        ${Break}
      ${EndIf}
      IntOp $1 $1 + 1
    ${Loop}
    IntOp $5 $1 - $4
    StrCpy $5 $CMDLINE $5 $4
    ; the spaces after it
    ${Do}
      StrCpy $3 $CMDLINE 1 $1
      ${If} $3 != " "
      ${AndIf} $3 != "$\t"
        ${Break}
      ${EndIf}
      IntOp $1 $1 + 1
    ${Loop}
    ${If} $5 == "/ARGS"
      StrCpy $ProgramArguments $CMDLINE "" $1
      ${Break}
    ${ElseIf} $5 == "/P"
      StrCpy $Passive 1
    ${ElseIf} $5 == "/S"
      StrCpy $Quiet 1
    ${ElseIf} $5 == "/R"
      StrCpy $StartAfter 1
    ${EndIf}
  ${LoopUntil} $1 >= $2
FunctionEnd

; ---------------------------------------------------------------------------------------------
; WebView2 runtime: registered per machine (32-bit view on 64-bit Windows, or native) or per user.

!macro CHECK_RUNTIME root key
  ReadRegStr $0 ${root} "${key}" "pv"
  ${If} $0 != ""
  ${AndIf} $0 != "0.0.0.0"
    StrCpy $RuntimeMissing 0
  ${EndIf}
!macroend

Function FindRuntime
  StrCpy $RuntimeMissing 1
  !insertmacro CHECK_RUNTIME HKLM "SOFTWARE\WOW6432Node\${RUNTIME_CLIENT}"
  !insertmacro CHECK_RUNTIME HKLM "SOFTWARE\${RUNTIME_CLIENT}"
  !insertmacro CHECK_RUNTIME HKCU "SOFTWARE\${RUNTIME_CLIENT}"
  !insertmacro CHECK_RUNTIME HKCU "SOFTWARE\WOW6432Node\${RUNTIME_CLIENT}"
FunctionEnd

Function RuntimePage
  ${If} $RuntimeMissing != 1
  ${OrIf} $Passive == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(RuntimeTitle)" "$(RuntimeSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 48u "$(RuntimeText)"
  Pop $0
  ${NSD_CreateLabel} 0 50u 100% 12u "${RUNTIME_DOWNLOAD}"
  Pop $0
  ${NSD_CreateButton} 0 66u 150u 16u "$(OpenDownloadPage)"
  Pop $0
  ${NSD_OnClick} $0 OpenRuntimeDownload
  nsDialogs::Show
FunctionEnd

Function OpenRuntimeDownload
  Pop $0
  ExecShell "open" "${RUNTIME_DOWNLOAD}"
FunctionEnd

; ---------------------------------------------------------------------------------------------
; Installation

Function .onInit
  SetRegView 64
  Call ReadCommandLine
  ; NSIS turns quiet on for a /S anywhere, also one meant for the program.
  ${If} ${Silent}
  ${AndIf} $Quiet != 1
    SetSilent normal
  ${EndIf}
  ${If} $Passive == 1
    SetAutoClose true
  ${EndIf}
  StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${TITLE}"
  Call FindRuntime
FunctionEnd

Function SkipWhenPassive
  ${If} $Passive == 1
    Abort
  ${EndIf}
FunctionEnd

; The program starts by itself with /R; passive ends on the progress page.
Function SkipFinish
  ${If} $Passive == 1
  ${OrIf} $StartAfter == 1
    Abort
  ${EndIf}
FunctionEnd

Function StartProgram
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\${EXE}" $ProgramArguments'
FunctionEnd

Section "Install"
  Call WaitForRunningCopy
  ${If} $R1 = 1
    DetailPrint "$(NotClosed)"
    ${IfNot} ${Silent}
    ${AndIf} $Passive != 1
      MessageBox MB_OK|MB_ICONSTOP "$(NotClosed)"
    ${EndIf}
    SetErrorLevel 1
    Quit
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=${EXE}" "${PROGRAM}"
  File "/oname=WebView2Loader.dll" "${LOADER}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 \
    SW_SHOWNORMAL "" "${DESCRIPTION}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function .onInstSuccess
  ${If} $StartAfter == 1
    Call StartProgram
  ${EndIf}
FunctionEnd

; ---------------------------------------------------------------------------------------------
; Removal

Function un.onInit
  SetRegView 64
  StrCpy $DeleteData 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DELETEDATA" $1
  ${IfNot} ${Errors}
    StrCpy $DeleteData 1
  ${EndIf}
FunctionEnd

Function un.RemovePage
  !insertmacro MUI_HEADER_TEXT "$(RemoveTitle)" "$(RemoveSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 44u "$(RemoveText)"
  Pop $0
  ${NSD_CreateCheckbox} 0 50u 100% 12u "$(DeleteDataChoice)"
  Pop $DeleteDataBox
  ${If} $DeleteData == 1
    ${NSD_Check} $DeleteDataBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function un.RemovePageLeave
  ${NSD_GetState} $DeleteDataBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $DeleteData 1
  ${Else}
    StrCpy $DeleteData 0
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WaitForRunningCopy
  ${If} $R1 = 1
    DetailPrint "$(NotClosed)"
    ${IfNot} ${Silent}
      MessageBox MB_OK|MB_ICONSTOP "$(NotClosed)"
    ${EndIf}
    SetErrorLevel 1
    Quit
  ${EndIf}

  Delete "$INSTDIR\${EXE}"
  Delete "$INSTDIR\WebView2Loader.dll"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The link scheme's keys, which the program writes at every start.
  DeleteRegKey HKCU "Software\Classes\${IDENTIFIER}"
  ${If} $DeleteData == 1
    RMDir /r "$LOCALAPPDATA\${IDENTIFIER}"
  ${EndIf}
SectionEnd

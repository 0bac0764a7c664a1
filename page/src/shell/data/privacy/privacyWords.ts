// The privacy page's words in every language of the game, written over its
// Chinese markup by the page's own script (src/shell/views/privacyPage.ts). The
// page draws them in the system's font, not the game's, whose subset leaves
// this folder out (styles/fonts/text-sources.json).

export interface PrivacyWords {
  /** The window's title. */
  title: string;
  heading: string;
  body: string;
  /** The link back into the game. */
  back: string;
}

export const privacyWords: Readonly<Record<string, PrivacyWords>> = {
  zh: {
    title: "隐私说明 · Vessaryn",
    heading: "隐私说明",
    body: "游戏进度保存在本机，同时移除了遥测。",
    back: "返回游戏",
  },
  "zh-Hant": {
    title: "隱私說明 · Vessaryn",
    heading: "隱私說明",
    body: "遊戲進度保存在本機，同時移除了遙測。",
    back: "返回遊戲",
  },
  en: {
    title: "Privacy · Vessaryn",
    heading: "Privacy",
    body: "Your game progress is saved on this device, and telemetry has been removed.",
    back: "Back to the game",
  },
  ja: {
    title: "プライバシー · Vessaryn",
    heading: "プライバシー",
    body: "ゲームの進行状況はこの端末に保存され、テレメトリーは削除されています。",
    back: "ゲームに戻る",
  },
  ko: {
    title: "개인정보 보호 · Vessaryn",
    heading: "개인정보 보호",
    body: "게임 진행 상황은 이 기기에 저장되며, 원격 측정은 제거되었습니다.",
    back: "게임으로 돌아가기",
  },
  es: {
    title: "Privacidad · Vessaryn",
    heading: "Privacidad",
    body: "Tu progreso se guarda en este dispositivo y se ha eliminado la telemetría.",
    back: "Volver al juego",
  },
  pt: {
    title: "Privacidade · Vessaryn",
    heading: "Privacidade",
    body: "O seu progresso fica guardado neste dispositivo, e a telemetria foi removida.",
    back: "Voltar ao jogo",
  },
  fr: {
    title: "Confidentialité · Vessaryn",
    heading: "Confidentialité",
    body: "Votre progression est enregistrée sur cet appareil, et la télémétrie a été supprimée.",
    back: "Retour au jeu",
  },
  de: {
    title: "Datenschutz · Vessaryn",
    heading: "Datenschutz",
    body: "Dein Spielstand wird auf diesem Gerät gespeichert, und die Telemetrie wurde entfernt.",
    back: "Zurück zum Spiel",
  },
  it: {
    title: "Privacy · Vessaryn",
    heading: "Privacy",
    body: "I tuoi progressi sono salvati su questo dispositivo e la telemetria è stata rimossa.",
    back: "Torna al gioco",
  },
  ru: {
    title: "Конфиденциальность · Vessaryn",
    heading: "Конфиденциальность",
    body: "Ваш прогресс хранится на этом устройстве, а телеметрия удалена.",
    back: "Вернуться в игру",
  },
  ar: {
    title: "الخصوصية · Vessaryn",
    heading: "الخصوصية",
    body: "يُحفظ تقدّمك في اللعبة على هذا الجهاز، وقد أُزيل القياس عن بُعد.",
    back: "العودة إلى اللعبة",
  },
  hi: {
    title: "गोपनीयता · Vessaryn",
    heading: "गोपनीयता",
    body: "आपकी खेल प्रगति इसी डिवाइस पर सहेजी जाती है, और टेलीमेट्री हटा दी गई है।",
    back: "खेल पर वापस जाएँ",
  },
  id: {
    title: "Privasi · Vessaryn",
    heading: "Privasi",
    body: "Progres permainanmu disimpan di perangkat ini, dan telemetri telah dihapus.",
    back: "Kembali ke permainan",
  },
  tr: {
    title: "Gizlilik · Vessaryn",
    heading: "Gizlilik",
    body: "Oyun ilerlemen bu cihazda saklanır ve telemetri kaldırılmıştır.",
    back: "Oyuna dön",
  },
  vi: {
    title: "Quyền riêng tư · Vessaryn",
    heading: "Quyền riêng tư",
    body: "Tiến trình chơi của bạn được lưu trên thiết bị này, và tính năng đo từ xa đã được gỡ bỏ.",
    back: "Quay lại trò chơi",
  },
  th: {
    title: "ความเป็นส่วนตัว · Vessaryn",
    heading: "ความเป็นส่วนตัว",
    body: "ความคืบหน้าในเกมของคุณจะถูกบันทึกไว้ในอุปกรณ์นี้ และได้นำระบบส่งข้อมูลการใช้งานออกแล้ว",
    back: "กลับไปที่เกม",
  },
};

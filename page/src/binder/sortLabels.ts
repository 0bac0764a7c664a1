// The binder sort control in every language of the game: the select's
// aria-label and title, then the labels of the options that are not an
// attribute: newest first (option 0) and lifespan (option 7). The six
// attributes between them are named as the card names them (the page's
// translation of each attribute). The page translation leaves the select
// alone; these rows are shown as they stand.

export const binderSortLabels: Readonly<Record<string, readonly [string, string, string, string]>> = {
  zh: ["图鉴排序", "从高到低排序", "最新收录", "一生寿命"],
  en: ["Sort collection", "Sort highest first", "Newest", "Lifespan"],
  "zh-Hant": ["圖鑑排序", "從高到低排序", "最新收錄", "一生壽命"],
  ja: ["図鑑の並べ替え", "数値が高い順", "入手が新しい順", "寿命"],
  ko: ["도감 정렬", "높은 순으로 정렬", "최근 획득순", "수명"],
  es: ["Ordenar colección", "Ordenar de mayor a menor", "Más recientes", "Longevidad"],
  pt: ["Ordenar coleção", "Ordenar do maior para o menor", "Mais recentes", "Longevidade"],
  fr: ["Trier la collection", "Trier par ordre décroissant", "Les plus récentes", "Longévité"],
  de: ["Sammlung sortieren", "Absteigend sortieren", "Neueste zuerst", "Lebensdauer"],
  it: ["Ordina la collezione", "Ordina dal valore più alto", "Più recenti", "Longevità"],
  ru: ["Сортировка коллекции", "По убыванию", "Сначала новые", "Срок жизни"],
  ar: ["ترتيب المجموعة", "الترتيب من الأعلى إلى الأدنى", "الأحدث أولًا", "العمر الكلي"],
  hi: ["संग्रह का क्रम", "ऊँचे से नीचे क्रम में", "सबसे नए पहले", "जीवनकाल"],
  id: ["Urutkan koleksi", "Urutkan dari yang tertinggi", "Terbaru", "Usia hidup"],
  tr: ["Koleksiyonu sırala", "Yüksekten düşüğe sırala", "En yeniler", "Ömür"],
  vi: ["Sắp xếp bộ sưu tập", "Sắp xếp từ cao xuống thấp", "Mới nhận nhất", "Tuổi thọ"],
  th: ["จัดเรียงคอลเลกชัน", "เรียงจากมากไปน้อย", "ได้รับล่าสุด", "อายุขัย"],
};

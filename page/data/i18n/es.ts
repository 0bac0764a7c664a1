// Spanish. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "¡Consigue a cualquier persona que haya vivido en la Tierra!", // 从地球历史上的所有人类中抽一个！
    "Subir de nivel", // 升级
    "Menú del juego", // 游戏菜单
    "Desactivar sonido", // 关闭音效
    "Probabilidades", // 抽卡几率
    "Cofre", // 宝箱
    "Toca para abrir el sobre o arrastra el precinto hacia la derecha", // 点击开包，或向右拖动封口
    "Mis sobres", // 我的卡包
    "La vida que te ha tocado", // 抽到的人生档案
    "Marcar como favorita", // 收藏档案
    "Ordenar la colección", // 图鉴排序
    "De mayor a menor", // 从高到低排序
    "Páginas", // 翻页
    "Secciones", // 入口
    "Idioma", // 语言
    "Mensaje para los jugadores", // 给玩家的一封信
    "Regalos", // 礼物
    "Volver a los sobres", // 返回开包
    "Siguiente sobre", // 下一包
    "Mercado", // 市场
    "Trofeos", // 奖杯
    "Colección", // 图鉴
    "Todas", // 全部
    "Favoritas", // 已收藏
    "Cerrar", // 关闭
    "Versión de escritorio", // 桌面版
    "Exportar partida", // 导出存档
    "Importar partida", // 导入存档
    "Reclamar un regalo", // 领取礼物
    "Creador", // 原作者
    "Volver a «Acerca de»", // 返回关于
    "El juego no ha podido iniciarse. Tu progreso guardado sigue intacto; vuelve a abrir el juego.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Abiertos", // 已开启
    "sobres", // 包
    "este navegador no ha podido guardar tu progreso", // 当前浏览器未能保存进度
    "Activar sonido", // 开启音效
    "La partida guardada contiene un número de carta o una edad no válidos.", // 存档包含无效卡片编号或月龄。
    "La partida guardada repite el mismo número de carta y edad.", // 存档中有重复的卡片编号和月龄。
    "Una página de cartas de la partida guardada tiene una longitud incorrecta.", // 存档卡片分页长度错误。
    "La partida guardada contiene un número o una edad no válidos.", // 存档包含无效编号或月龄。
    "Cantidad de cartas no válida", // 无效的卡片数量
    "A la colección solo se le pueden añadir cartas o quitar las últimas.", // 收藏仅支持追加或截短。
    "La colección contiene un deseo no válido.", // 无效的收藏愿望。
    "Bloque de colección no válido", // 无效的收藏块
    "Los datos de las cartas no tienen una codificación compacta válida.", // 卡片数据不是有效的紧凑编码。
    "Página de exportación no válida.", // 无效的导出分页。
    "Una página de cartas está dañada.", // 损坏的卡片分页。
    "Una página de deseos está dañada.", // 愿望分页损坏。
    "Una página de deseos tiene una longitud incorrecta.", // 愿望分页长度错误。
    "Registro de deseo no válido.", // 无效的愿望记录。
    "Número de deseo desconocido.", // 未识别的愿望编号。
    "Página de deseos no válida.", // 无效的愿望分页。
    "Codificación de deseos no válida.", // 无效的愿望编码。
    "Estos deseos no corresponden a ninguna colección.", // 愿望缺少对应的收藏。
    "No se ha podido leer por completo la partida guardada en este dispositivo. El guardado automático se ha detenido; puedes exportar desde «Acerca de» el progreso que sí se ha podido leer.", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "No se ha podido leer el progreso guardado en este dispositivo: lo que ves aquí no es tu progreso. Esta ventana no guarda nada ni puede exportar; tu progreso guardado queda intacto.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
    "La partida guardada se ha actualizado a una versión más reciente. Vuelve a abrir el juego.", // 存档版本已更新，请重新打开游戏。
    "Otra ventana ha guardado un progreso más reciente. Esta ventana ha dejado de guardar automáticamente: exporta primero y luego vuelve a abrir el juego.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "No se puede escribir la partida guardada en este dispositivo. Exporta primero tu progreso actual y luego vuelve a abrir el juego.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "No se ha podido guardar en este dispositivo. Tu progreso sigue en esta ventana: exporta una partida desde «Acerca de».", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "Ahora mismo no se puede guardar tu colección. Deja esta ventana abierta y exporta una partida desde «Acerca de».", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "Ya se está procesando otra partida guardada.", // 正在处理另一份存档。
    "No se ha podido escribir en la base de datos de este dispositivo. Se conserva tu partida anterior.", // 无法写入本机数据库。原有存档仍保留。
    "El guardado en este dispositivo se canceló antes de terminar.", // 本机存档事务已取消。
    "El registro principal de la partida guardada en este dispositivo no es válido.", // 本机存档主记录无效。
    "Una parte de la colección guardada está incompleta.", // 收藏分块不完整。
    "Falta una parte de la colección guardada.", // 缺少收藏分块。
    "Se ha encontrado un registro de deseo no válido en una partida antigua.", // 无效的旧愿望记录。
    "Una parte de los deseos guardados está incompleta.", // 愿望分块不完整。
    "No se reconoce el formato de la partida antigua.", // 旧存档格式无法识别。
    "La carpeta de partidas no existe.", // 存档文件夹不存在。
    "Hay un archivo donde debería estar la carpeta de partidas.", // 存档文件夹的位置上是一个文件。
    "No se puede usar la carpeta de partidas.", // 存档文件夹无法使用。
    "La carpeta de partidas es de solo lectura.", // 存档文件夹是只读的。
    "No hay permiso para leer y escribir en la carpeta de partidas.", // 没有读写存档文件夹的权限。
    "El disco está lleno.", // 磁盘已满。
    "No se encuentra el archivo o la carpeta elegidos.", // 找不到所选的文件或文件夹。
    "Lo elegido es una carpeta, no un archivo.", // 所选的是一个文件夹，不是文件。
    "El lugar elegido es de solo lectura.", // 所选位置是只读的。
    "No hay permiso para usar el lugar elegido.", // 没有访问所选位置的权限。
    "El nombre del archivo es demasiado largo.", // 文件名太长。
    "Carpeta de partidas: ", // 存档文件夹：
    "Físico", // 体质
    "Inteligencia", // 智力
    "Felicidad", // 幸福
    "Fama", // 名气
    "Aspecto", // 相貌
    "Suerte", // 运气
    "Común", // 常见分布
    "1 de cada 100", // 前100分之一
    "1 de cada 10.000", // 前10000分之一
    "1 de cada 1.000.000", // 前1000000分之一
    "1 de cada 100.000.000", // 前100000000分之一
    "Las estadísticas de trofeos de la partida guardada están incompletas.", // 存档奖杯统计不完整。
    "En la colección", // 已收录
    "cartas", // 张卡
    "favoritas", // 张已收藏
    "Ordenando la colección…", // 正在整理图鉴…
    "Página anterior", // 上一页
    "Página siguiente", // 下一页
    "Aún no tienes favoritas", // 暂无收藏
    "Aún no tienes cartas", // 暂无卡片
    "Ver más", // 查看更多
    "pts", // 分
    "nacimiento", // 出生
    "Mujer", // 女
    "Hombre", // 男
    "Edad al sacarla", // 抽到时
    "Años por vivir", // 还能活
    "Longevidad, ver clasificación de longevidad", // 一生寿命，查看寿命排名
    "Longevidad", // 一生寿命
    "Desconocido", // 未详
    "Vida ya vivida", // 已度过的寿命
    "Su deseo a esta edad", // 此时的愿望
    "Talentos", // 天赋
    "Ninguno", // 无
    " a.", // 岁
    " m.", // 个月
    "Quitar de favoritas", // 取消收藏
    " a.", // 年
    "Nació en", // 出生于
    "mes", // 月
    "día", // 日
    ", ver clasificación de la carta", // ，查看卡片排名
    "nivel", // 级
    ", por encima del", // ，超越了
    "% de la humanidad, ver clasificación", // % 的人类，查看排名
    "Gráfico radial de los seis atributos", // 六项属性雷达图
    "Clasificación entre toda la humanidad", // 全人类排名
    "en una vida pasada:", // 的前世是：
    "Volver a la colección", // 返回图鉴
    "Volver", // 返回
    "Puesto", // 第
    "de", // 名 /
    "personas", // 人
    "Clasificación de la carta", // 卡片排名
    "Clasificación de longevidad", // 寿命排名
    "Aún sin clasificación", // 暂无排名
    "Por encima del", // 超越了
    "% de la humanidad.", // % 的人类。
    "puesto", // 名
    "Nació demasiado pronto", // 生得太早
    "no aparece hasta", // 要到
    "aproximadamente.", // 年前后才出现。
    "Se refleja en", // 可体现于
    "Siguiente carta", // 下一张
    "Te has quedado sin sobres: abre el cofre para conseguir más", // 卡包用完了，打开宝箱可获得新卡包
    "Te has quedado sin sobres: reclama más en el Mercado", // 卡包用完了，去市场领取新卡包
    "Cartas sin revelar", // 未翻开的卡片
    "La ventana se cerró mientras abrías tu último sobre. Estas cartas aún no se habían revelado; ya están en tu colección:", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Entendido", // 知道了
    "Reclamar gratis", // 免费领取
    "Reclamado", // 已领取
    "Gratis al nivel", // 级可免费领取
    "Reclamar", // 领取
    "Renovación del estante", // 货架重置
    "Renovación", // 重置
    "No reconocido", // 无法识别
    "No reconocido. Un código tiene esta forma: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "Este código no es válido: puede que haya un carácter mal escrito. Revísalos uno por uno.", // 代码无效：可能有个字输错了，请逐个核对。
    "Ya tienes esta carta", // 已拥有这张卡
    "Ya has reclamado todos los regalos de hoy", // 今日礼物已领完
    "Hoy has reclamado", // 今日已领取
    "regalos", // 份礼物
    "Compartir", // 分享
    "Solo puedes compartir cartas que hayas sacado tú al abrir un sobre", // 只能分享自己打开卡包获得的卡片
    "No se puede generar un código para compartir esta carta", // 这张卡无法生成分享代码
    "¡Que alguien más tenga también esta carta!", // 让其他人也拥有这张卡！
    "Guardar imagen", // 保存图片
    "Copiar código", // 复制代码
    "Al compartirla no pierdes la carta; los demás pueden reclamarla desde Regalos, en Inicio, o desde «Acerca de»", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Copiado", // 已复制
    "No se ha podido copiar", // 复制失败
    "Mantén pulsada la imagen para guardarla", // 长按图片保存
    "Imagen guardada en", // 图片已保存到
    "¡Reclama una carta que alguien ha compartido contigo!", // 领取其他人分享给你的卡！
    "Pegar código", // 粘贴代码
    "Desde la galería", // 从相册导入
    "Confirmar", // 确认领取
    "Exportando cartas", // 正在导出卡片
    "Vessaryn-partida-", // Vessaryn-存档-
    "Leyendo cartas", // 正在读取卡片
    "cartas,", // 张收藏，已开
    "sobres abiertos, nivel", // 包，等级
    "Si continúas, se reemplazará el progreso de este dispositivo, incluidos tu colección y los sobres sin abrir. Las cartas se restaurarán con esta versión de las reglas.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "Cancelar", // 取消
    "Reemplazar progreso", // 替换进度
    "Progreso actual:", // 当前进度：
    "Progreso del archivo:", // 文件进度：
    "El archivo contiene datos de partida no válidos o incompatibles. Tu progreso actual no ha cambiado.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "La versión de la partida o las reglas del juego de este archivo no son compatibles con esta versión.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "Este archivo no es una partida de Vessaryn. Tu progreso actual no ha cambiado.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "No se ha podido leer el JSON; puede que el archivo esté dañado.", // 无法读取 JSON，文件可能已损坏。
    "La partida guardada no ha superado la comprobación; puede que el archivo esté incompleto o se haya modificado.", // 存档校验未通过，文件可能不完整或已被改动。
    "Un bloque leído del archivo supera el tamaño permitido.", // 文件读取块超出上限。
    "No se ha podido descodificar un bloque leído del archivo.", // 文件读取块无法解码。
    "La lectura del archivo se ha interrumpido antes de tiempo.", // 文件读取提前中断。
    "La partida guardada debe ser texto UTF-8 válido.", // 存档必须是有效的 UTF-8 文本。
    "Un registro de la partida guardada es demasiado grande.", // 单个存档记录块过大。
    "La última línea de la partida guardada está incompleta.", // 存档末行不完整。
    "La partida guardada por bloques termina antes de tiempo.", // 分块存档提前结束。
    "La partida guardada por bloques tiene datos después de su marca de fin.", // 分块存档结束标记之后还有数据。
    "Un archivo JSON no puede superar los 64 MiB; para una partida grande, usa el archivo .cards que exporta el juego.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "La partida guardada tiene más de 10.000.000 de cartas, por encima del máximo que este juego puede importar.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "El guardado contiene un número demasiado grande para leerlo con exactitud.", // 存档包含过大的数字，无法准确读取。
    "Operación con el archivo cancelada.", // 已取消文件操作。
    "Tu progreso ha cambiado entretanto. Vuelve a elegir la partida guardada.", // 当前进度已有变化，请重新选择存档。
    "Partida exportada.", // 存档已导出。
    "Exportación cancelada.", // 已取消导出。
    "La partida se ha pasado al navegador para que la descargue.", // 存档已交给浏览器下载。
    "Importación cancelada.", // 已取消导入。
    "No se ha podido completar la operación con el archivo. Comprueba el archivo o los permisos de almacenamiento.", // 文件操作失败，请检查文件或存储权限。
    "La operación con el archivo ha fallado.", // 文件操作失败。
    "No se ha podido leer el progreso guardado en este dispositivo: lo que ves no es tu progreso, así que no se puede exportar.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Cancelar operación", // 取消文件操作
    "Lo elegido no es un archivo normal y no se puede leer como guardado.", // 所选的不是普通文件，无法作为存档读取。
    "El archivo elegido no se abría, así que se dejó de leer. Revisa dónde está guardado.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "El juego se está cerrando, así que no se abrió el archivo.", // 游戏正在关闭，已停止打开文件。
    "Comprobando cartas", // 正在校验卡片
    "Sobre de vidas pasadas", // 前世回忆包
    "Descubre quién fuiste en una vida pasada", // 测一测你的前世是谁
    "Sobre de tocayos", // 同名之缘包
    "Encuentra al azar a alguien de la historia con tu mismo nombre y apellido", // 随机找到一个历史上和你同名同姓的人
    "Tu nombre", // 你的名字
    "Aceptar", // 确定
    "Contando tu colección…", // 正在统计收藏……
    "Carta común", // 普通卡
    "Carta rara", // 稀有卡
    "Carta superrara", // 超稀有卡
    "Carta SSR", // SSR卡
    "Carta UR", // UR卡
    "¡Genial!", // 太棒了！
    "Mejores probabilidades en cada nivel", // 升级后提升
    "Atención: borrar los datos del navegador puede hacerte perder el progreso del juego.", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Canal de vídeo", // 视频主页
    "Perfil social", // 社交主页
    "Correo electrónico", // 电子邮件
    "Sobre básico", // 基础包
    "Sobre de África", // 非洲包
    "Sobre de Asia", // 亚洲包
    "Sobre de Europa", // 欧洲包
    "Sobre de América", // 美洲包
    "Sobre de Oceanía", // 大洋洲包
    "Sobre raro", // 稀有包
    "Sobre dorado", // 黄金包
    "Sobre de China", // 中国包
    "Sobre raro de China", // 稀有中国包
    "Sobre de Japón", // 日本包
    "Sobre raro de Japón", // 稀有日本包
    "Sobre de Corea", // 韩国包
    "Sobre raro de Corea", // 稀有韩国包
    "Sobre de la India", // 印度包
    "Sobre raro de la India", // 稀有印度包
    "Sobre de Pakistán", // 巴基斯坦包
    "Sobre raro de Pakistán", // 稀有巴基斯坦包
    "Sobre de Vietnam", // 越南包
    "Sobre raro de Vietnam", // 稀有越南包
    "Sobre de Tailandia", // 泰国包
    "Sobre raro de Tailandia", // 稀有泰国包
    "Sobre de Filipinas", // 菲律宾包
    "Sobre raro de Filipinas", // 稀有菲律宾包
    "Sobre de Indonesia", // 印尼包
    "Sobre raro de Indonesia", // 稀有印尼包
    "Sobre de Turquía", // 土耳其包
    "Sobre raro de Turquía", // 稀有土耳其包
    "Sobre de Irán", // 伊朗包
    "Sobre raro de Irán", // 稀有伊朗包
    "Sobre de Arabia", // 阿拉伯包
    "Sobre raro de Arabia", // 稀有阿拉伯包
    "Sobre de Egipto", // 埃及包
    "Sobre raro de Egipto", // 稀有埃及包
    "Sobre de Nigeria", // 尼日利亚包
    "Sobre raro de Nigeria", // 稀有尼日利亚包
    "Sobre de Etiopía", // 埃塞俄比亚包
    "Sobre raro de Etiopía", // 稀有埃塞俄比亚包
    "Sobre de Kenia", // 肯尼亚包
    "Sobre raro de Kenia", // 稀有肯尼亚包
    "Sobre de Gran Bretaña", // 英国包
    "Sobre raro de Gran Bretaña", // 稀有英国包
    "Sobre de Francia", // 法国包
    "Sobre raro de Francia", // 稀有法国包
    "Sobre de Alemania", // 德国包
    "Sobre raro de Alemania", // 稀有德国包
    "Sobre de Italia", // 意大利包
    "Sobre raro de Italia", // 稀有意大利包
    "Sobre de España", // 西班牙包
    "Sobre raro de España", // 稀有西班牙包
    "Sobre de Grecia", // 希腊包
    "Sobre raro de Grecia", // 稀有希腊包
    "Sobre de Rusia", // 俄罗斯包
    "Sobre raro de Rusia", // 稀有俄罗斯包
    "Sobre de EE. UU.", // 美国包
    "Sobre raro de EE. UU.", // 稀有美国包
    "Sobre de México", // 墨西哥包
    "Sobre raro de México", // 稀有墨西哥包
    "Sobre de Brasil", // 巴西包
    "Sobre raro de Brasil", // 稀有巴西包
    "Sobre de Perú", // 秘鲁包
    "Sobre raro de Perú", // 稀有秘鲁包
    "Sobre de Australia", // 澳大利亚包
    "Sobre raro de Australia", // 稀有澳大利亚包
    "Sobre de la Prehistoria", // 远古包
    "Sobre de la Antigüedad", // 古代包
    "Sobre medieval", // 中世纪包
    "Sobre de la Edad Moderna", // 近代包
    "Sobre contemporáneo", // 现代包
    "Sobre superraro", // 超稀有包
    "Sobre megarraro", // 超大稀有包
    "Sobre infantil", // 儿童包
    "Sobre juvenil", // 青年包
    "Sobre de mayores", // 老人包
    "Sobre de mujeres", // 女性包
    "Sobre de hombres", // 男性包
    "Sobre de genios", // 天才包
    "Sobre de bellezas", // 美人包
    "Sobre de la suerte", // 幸运包
    "Sobre de la fuerza", // 强壮包
    "Sobre de la felicidad", // 幸福包
    "Sobre de guerreros", // 战士包
    "Abresobres", // 开包
    "Coleccionista", // 收藏
    "Nivel", // 等级
    "Foto de familia", // 全家福
    "Trotamundos", // 环游
    "Paisanos", // 同乡会
    "Viaje en el tiempo", // 穿越
    "Tiempos remotos", // 上古
    "Contemporáneos", // 同时代
    "Mil oficios", // 百业
    "Vidas largas", // 长寿
    "Centenarios", // 百岁
    "En pañales", // 襁褓
    "Polímata", // 博学
    "Multitalento", // 多才
    "Prodigio", // 天纵
    "Cima", // 极致
    "Todoterreno", // 六边形
    "Fortaleza", // 强健
    "Mentes brillantes", // 聪慧
    "Alegría", // 喜乐
    "Renombre", // 闻名
    "Belleza", // 俊美
    "Buena estrella", // 幸运
    "De todo un poco", // 尝鲜
    "A lo grande", // 豪气
    "Fiebre del oro", // 淘金
    "Buen ojo", // 识货
    "Doble alegría", // 双喜
    "Racha de suerte", // 欧气
    "Mala racha", // 非酋
    "Ave nocturna", // 夜猫子
    "Madrugón", // 早起
    "Día tras día", // 常来
    "Habitual del mercado", // 常客
    "Exigente", // 挑剔
    "Vidas pasadas", // 前世
    "Tocayos", // 同名
    "Favoritas", // 心头好
    "Generosidad", // 支持
    "África Oriental", // 东非
    "Asia Occidental", // 西亚
    "Asia del Sur", // 南亚
    "Asia Oriental", // 东亚
    "Europa", // 欧洲
    "África del Norte", // 北非
    "América", // 美洲
    "el Sudeste Asiático", // 东南亚
    "Oceanía", // 大洋洲
    "África Occidental", // 西非
    "la cuenca del río Amarillo", // 黄河流域
    "la cuenca del Yangtsé", // 长江流域
    "la llanura de Guanzhong", // 关中
    "la región de Jianghuai", // 江淮
    "la cuenca de Sichuan", // 四川盆地
    "la cuenca del río de las Perlas", // 珠江流域
    "el norte del Mediterráneo", // 地中海北岸
    "los Balcanes", // 巴尔干半岛
    "la península itálica", // 意大利半岛
    "Renania", // 莱茵河流域
    "la península ibérica", // 伊比利亚半岛
    "la llanura centroeuropea", // 中欧平原
    "la cuenca del Danubio", // 多瑙河流域
    "las islas británicas", // 不列颠群岛
    "la llanura de Europa Oriental", // 东欧平原
    "la península de Indochina", // 中南半岛
    "la cuenca del Mekong", // 湄公河流域
    "el archipiélago malayo", // 马来群岛
    "la cuenca del Níger", // 尼日尔河流域
    "la sabana de África Occidental", // 西非草原
    "la costa del golfo de Guinea", // 几内亚湾沿岸
    "el archipiélago japonés", // 日本列岛
    "el valle del Indo", // 印度河流域
    "la llanura del Ganges", // 恒河平原
    "la meseta del Decán", // 德干高原
    "la costa del sur de la India", // 南印度沿岸
    "el sur de la meseta del Decán", // 德干高原南缘
    "la meseta iraní", // 伊朗高原
    "Mesopotamia", // 两河流域
    "Anatolia", // 安纳托利亚
    "el Levante", // 黎凡特
    "la península arábiga", // 阿拉伯半岛
    "el valle del Nilo", // 尼罗河流域
    "el Magreb", // 马格里布
    "la costa de África Oriental", // 东非沿岸
    "los Grandes Lagos de África", // 东非大湖区
    "las tierras altas de África Oriental", // 东非高原
    "Centroamérica", // 中美洲
    "los Andes", // 安第斯山地
    "Norteamérica", // 北美大陆
    "la meseta mexicana", // 墨西哥高原
    "la costa del Caribe", // 加勒比海沿岸
    "la costa atlántica de Sudamérica", // 南美大西洋沿岸
    "la costa este de Norteamérica", // 北美东岸
    "el interior de Norteamérica", // 北美内陆
    "la costa oeste de Norteamérica", // 北美西岸
    "el este de Australia", // 澳洲东岸
    "las islas de la Polinesia", // 波利尼西亚群岛
    "la costa del Pacífico Sur", // 南太平洋沿岸
    "la península de Corea", // 朝鲜半岛
    "Francia", // 法兰西
    "el archipiélago filipino", // 菲律宾群岛
    "Egipto", // 埃及
    "China", // 中国
    "Grecia", // 希腊
    "Irán", // 伊朗
    "la India", // 印度
    "Italia", // 意大利
    "Francia", // 法国
    "España", // 西班牙
    "Croacia", // 克罗地亚
    "Armenia", // 亚美尼亚
    "Irlanda", // 爱尔兰
    "Macedonia del Norte", // 北马其顿
    "Japón", // 日本
    "Uzbekistán", // 乌兹别克斯坦
    "Kazajistán", // 哈萨克斯坦
    "Silla", // 新罗
    "Goryeo", // 高丽
    "Rus de Kiev", // 基辅罗斯
    "Islandia", // 冰岛
    "Dinamarca", // 丹麦
    "Noruega", // 挪威
    "Đại Việt", // 大越
    "Sacro Imperio Romano Germánico", // 神圣罗马帝国
    "Azerbaiyán", // 阿塞拜疆
    "Georgia", // 格鲁吉亚
    "Mongolia", // 蒙古
    "Portugal", // 葡萄牙
    "Siria", // 叙利亚
    "Etiopía", // 埃塞俄比亚
    "Suecia", // 瑞典
    "Marruecos", // 摩洛哥
    "Rusia", // 俄罗斯
    "Túnez", // 突尼斯
    "Chequia", // 捷克
    "Bélgica", // 比利时
    "Joseon", // 朝鲜王朝
    "Albania", // 阿尔巴尼亚
    "Hungría", // 匈牙利
    "Polonia", // 波兰
    "Suiza", // 瑞士
    "Imperio otomano", // 奥斯曼帝国
    "Bosnia y Herzegovina", // 波斯尼亚和黑塞哥维那
    "los Países Bajos", // 荷兰
    "Perú", // 秘鲁
    "Austria", // 奥地利
    "Ucrania", // 乌克兰
    "el Reino Unido", // 英国
    "Brasil", // 巴西
    "Argentina", // 阿根廷
    "Estados Unidos", // 美国
    "Chile", // 智利
    "Singapur", // 新加坡
    "Venezuela", // 委内瑞拉
    "Siam", // 暹罗
    "México", // 墨西哥
    "Cuba", // 古巴
    "Bulgaria", // 保加利亚
    "Serbia", // 塞尔维亚
    "Filipinas", // 菲律宾
    "Finlandia", // 芬兰
    "Vietnam", // 越南
    "Alemania", // 德国
    "Nueva Zelanda", // 新西兰
    "Kirguistán", // 吉尔吉斯斯坦
    "Canadá", // 加拿大
    "Palestina", // 巴勒斯坦
    "Letonia", // 拉脱维亚
    "Lituania", // 立陶宛
    "Imperio coreano", // 大韩帝国
    "Montenegro", // 黑山
    "Nepal", // 尼泊尔
    "Sudáfrica", // 南非
    "Birmania", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Rumanía", // 罗马尼亚
    "Guinea-Bisáu", // 几内亚比绍
    "Camboya", // 柬埔寨
    "Colombia", // 哥伦比亚
    "Líbano", // 黎巴嫩
    "Mozambique", // 莫桑比克
    "Irak", // 伊拉克
    "Cabo Verde", // 佛得角
    "Jamaica", // 牙买加
    "Pakistán", // 巴基斯坦
    "Kenia", // 肯尼亚
    "Arquitecto", // 建筑师
    "Rey", // 国王
    "Faraón", // 法老
    "Canciller de Qi", // 齐国国相
    "Poetisa", // 女诗人
    "Legislador", // 立法者
    "Filósofo", // 哲学家
    "Fabulista", // 寓言家
    "Maestro espiritual jainista", // 耆那教祖师
    "Fundador del taoísmo", // 道家奠基人
    "Líder religioso", // 宗教领袖
    "Fundador del confucianismo", // 儒家奠基人
    "General", // 将军
    "Estratega militar", // 军事家
    "Estadista", // 政治家
    "Autor de tragedias", // 悲剧作家
    "Sofista", // 智者派哲学家
    "Historiador", // 历史学家
    "Escultor", // 雕刻家
    "Fundador del moísmo", // 墨家奠基人
    "Padre de la medicina", // 医学之父
    "Comediógrafo", // 喜剧作家
    "General tebano", // 底比斯将军
    "Filósofo cínico", // 犬儒派哲学家
    "Reformador de Qin", // 秦国变法者
    "Orador", // 演说家
    "Canciller", // 宰相
    "Segundo sabio del confucianismo", // 儒家亚圣
    "Padre de la botánica", // 植物学之父
    "Pensador taoísta", // 道家思想家
    "Monarca", // 君主
    "Poeta de Chu", // 楚国诗人
    "Matemático", // 数学家
    "Astrónomo", // 天文学家
    "Pensador confuciano", // 儒家思想家
    "Canciller de Qin", // 秦国相邦
    "Pensador legista", // 法家思想家
    "Canciller", // 丞相
    "Geógrafo", // 地理学家
    "Emperador", // 皇帝
    "Canciller fundador", // 开国丞相
    "General de la Liga Aquea", // 亚该亚同盟将军
    "Rey hegemón de Chu Occidental", // 西楚霸王
    "Erudito confuciano", // 儒学家
    "Diplomático", // 外交家
    "Tribuno de la plebe", // 保民官
    "Historiador", // 史学家
    "Comandante", // 将领
    "Dictador", // 独裁官
    "Rabino", // 拉比
    "Senador", // 元老
    "Caudillo galo", // 高卢部落首领
    "Consejero de Octavio", // 屋大维的谋臣
    "Poeta", // 诗人
    "Reina", // 女王
    "Prefecto del pretorio", // 禁卫军长官
    "Caudillo germano", // 日耳曼部落首领
    "Filósofo estoico", // 斯多葛派哲学家
    "Príncipe de los Apóstoles", // 十二使徒之首
    "Apóstol", // 使徒
    "Pensador", // 思想家
    "Historiador judío", // 犹太历史学家
    "Historiadora", // 女史学家
    "Biógrafo", // 传记作家
    "Pionero del papel", // 造纸术改进者
    "Escritor", // 作家
    "Médico", // 医学家
    "Obispo de Lyon", // 里昂主教
    "Médico célebre", // 名医
    "Rey de Wei", // 魏王
    "Jurista", // 法学家
    "Poeta de la era Jian'an", // 建安诗人
    "Filósofo neoplatónico", // 新柏拉图主义哲学家
    "Obispo", // 主教
    "Padre del monacato", // 隐修之父
    "Padre de la Iglesia armenia", // 亚美尼亚教会之父
    "Obispo de Mira", // 米拉主教
    "Obispo de Alejandría", // 亚历山大主教
    "Calígrafo", // 书法家
    "Madre de san Agustín", // 奥古斯丁之母
    "Monje eminente", // 高僧
    "Obispo de Milán", // 米兰主教
    "Pintor", // 画家
    "Traductor de escrituras budistas", // 佛经翻译家
    "Traductor de la Biblia al latín", // 圣经拉丁文译者
    "Arzobispo de Constantinopla", // 君士坦丁堡大主教
    "Teólogo", // 神学家
    "General romano de Occidente", // 西罗马将军
    "Patriarca de Alejandría", // 亚历山大牧首
    "Santo patrón", // 主保圣人
    "Papa", // 罗马教皇
    "Rey de los hunos", // 匈人王
    "Matemático de las Dinastías del Sur", // 南朝数学家
    "Santa", // 女圣人
    "General bizantino", // 拜占庭将军
    "Ministro del reino ostrogodo", // 东哥特王国大臣
    "Jurista bizantino", // 拜占庭法学家
    "Historiador bizantino", // 拜占庭历史学家
    "Misionero", // 传教士
    "Poetisa árabe", // 阿拉伯女诗人
    "Ministro de palabra franca", // 谏臣
    "Médico y farmacólogo de la dinastía Tang", // 唐代医药学家
    "Califa", // 哈里发
    "Monje budista de la dinastía Tang", // 唐代高僧
    "Artífice de la Reforma Taika", // 大化改新功臣
    "Gobernador", // 总督
    "Canciller de Wu Zhou", // 武周宰相
    "Sexto patriarca del chan", // 禅宗六祖
    "Dama de la corte", // 女官
    "Apóstol de los germanos", // 日耳曼人的使徒
    "Astrónomo de la dinastía Tang", // 唐代天文学家
    "Mayordomo de palacio franco", // 法兰克宫相
    "Monje que cruzó el mar hasta Japón", // 东渡日本高僧
    "Poeta de la dinastía Tang", // 唐代诗人
    "Sexto imán chií", // 什叶派第六任伊玛目
    "Calígrafo de la dinastía Tang", // 唐代书法家
    "Santa sufí", // 苏菲派女圣徒
    "Líder de la revolución abasí", // 阿拔斯革命领袖
    "Consorte del emperador Xuanzong", // 唐玄宗贵妃
    "Alquimista", // 炼金术士
    "Poeta árabe", // 阿拉伯诗人
    "Visir", // 维齐尔
    "Padre del álgebra", // 代数学之父
    "Filósofo del vedanta", // 吠檀多哲学家
    "Músico árabe", // 阿拉伯音乐家
    "Líder rebelde", // 起义领袖
    "Filósofo árabe", // 阿拉伯哲学家
    "Experto en hadices", // 圣训学家
    "Apóstol de los eslavos", // 斯拉夫人的使徒
    "Poetisa de la era Heian", // 平安时代女歌人
    "Ministro de la Derecha de la era Heian", // 平安时代右大臣
    "Místico sufí", // 苏菲派神秘主义者
    "Filósofo islámico", // 伊斯兰哲学家
    "Historiador árabe", // 阿拉伯历史学家
    "Cirujano", // 外科医生
    "Gran príncipe", // 大公
    "Pionero de la óptica", // 光学家
    "Escritora de la era Heian", // 平安时代女作家
    "Explorador vikingo", // 维京探险家
    "Inventor de los tipos móviles", // 活字印刷发明者
    "Ministro célebre", // 名臣
    "Filósofo neoconfuciano", // 理学家
    "Visir selyúcida", // 塞尔柱帝国宰相
    "Científico", // 科学家
    "Filósofo escolástico", // 经院哲学家
    "Hombre de letras", // 文学家
    "Comentarista judío", // 犹太经典注释家
    "Alto ministro real", // 王室重臣
    "Poetisa de la dinastía Song", // 宋代女词人
    "Abad cisterciense", // 熙笃会修道院长
    "Abadesa benedictina", // 本笃会女修道院长
    "Arzobispo de Canterbury", // 坎特伯雷大主教
    "Ingeniero mecánico", // 机械工程师
    "Sudán", // 苏丹
    "Filósofo judío", // 犹太哲学家
    "Filósofo de la escuela de la mente", // 心学家
    "Santo sufí", // 苏菲派圣徒
    "Patriarca de la escuela Quanzhen", // 全真教掌教
    "Guerrero de la era Heian", // 平安时代武将
    "Poeta georgiano", // 格鲁吉亚诗人
    "Gran kan", // 大汗
    "Justicia mayor", // 首席政法官
    "Historiador islandés", // 冰岛史学家
    "Jefe de la Secretaría", // 中书令
    "Fraile franciscano", // 方济各会修士
    "Biógrafo árabe", // 阿拉伯传记史家
    "Santo etíope", // 埃塞俄比亚圣徒
    "Astrónomo de la dinastía Yuan", // 元代天文学家
    "Visir del Ilkanato", // 伊儿汗国宰相
    "Viajero", // 旅行家
    "Pintor y calígrafo de la dinastía Yuan", // 元代书画家
    "Ministro de la corte", // 宫廷大臣
    "Lord del Sello Privado", // 掌玺大臣
    "Primer ministro de Majapahit", // 满者伯夷宰相
    "Guerrero de la era Kamakura", // 镰仓时代武将
    "Viajero marroquí", // 摩洛哥旅行家
    "Prócer fundador", // 开国功臣
    "Abad", // 修道院长
    "Comandante en jefe", // 统帅
    "Condotiero", // 雇佣兵队长
    "Precursor de la Reforma", // 宗教改革先驱
    "Príncipe heredero", // 王储
    "Novelista de finales de los Yuan y principios de los Ming", // 元末明初小说家
    "Filósofo de la historia", // 历史哲学家
    "Monja dominica", // 多明我会修女
    "Pirata", // 海盗
    "Primer consejero de Estado", // 领议政
    "Maestro del teatro nō", // 能乐大师
    "Escritora", // 女作家
    "Navegante de la dinastía Ming", // 明代航海家
    "Reformador bohemio", // 波希米亚宗教改革家
    "Prócer fundador de la dinastía Lê posterior", // 后黎朝开国功臣
    "Escultor", // 雕塑家
    "Pintor neerlandés", // 尼德兰画家
    "Condestable de Castilla", // 卡斯蒂利亚总管
    "Ministro de Guerra", // 兵部尚书
    "Inventor de la imprenta", // 印刷术发明者
    "Regente", // 摄政
    "Líder militar", // 军事领袖
    "Monje pintor de la era Muromachi", // 室町时代画僧
    "Inquisidor general", // 大裁判官
    "Ministro de Hacienda", // 财政大臣
    "Navegante", // 航海家
    "Fraile dominico", // 多明我会修士
    "Belleza florentina", // 佛罗伦萨美人
    "Banquero", // 银行家
    "Humanista", // 人文主义者
    "Filósofo político", // 政治哲学家
    "Pintor de la dinastía Ming", // 明代画家
    "Filósofo de la escuela de la mente de la dinastía Ming", // 明代心学家
    "Lord canciller", // 大法官
    "Santo", // 圣人
    "Caballero", // 骑士
    "Padre de la Reforma", // 宗教改革发起者
    "Reformador", // 宗教改革家
    "Primer ministro de Enrique VIII", // 亨利八世首席大臣
    "Santo hindú", // 印度教圣人
    "Líder de la guerra de los campesinos", // 农民战争领袖
    "Arquitecto otomano", // 奥斯曼建筑师
    "Explorador", // 探险家
    "Traductor de la Biblia al inglés", // 英文圣经译者
    "Gran visir otomano", // 奥斯曼大维齐尔
    "Músico de la corte mogol", // 莫卧儿宫廷乐师
    "Novelista de la dinastía Ming", // 明代小说家
    "Pintora", // 女画家
    "Misionero jesuita", // 耶稣会传教士
    "Cartógrafo", // 地图学家
    "Funcionario íntegro", // 清官
    "Anatomista", // 解剖学家
    "Reformadora carmelita", // 加尔默罗会改革者
    "Médico y farmacólogo de la dinastía Ming", // 明代医药学家
    "Daimio", // 大名
    "Compositor", // 作曲家
    "Gran secretario principal", // 内阁首辅
    "Pensador de la dinastía Ming", // 明代思想家
    "Ministro de Akbar", // 阿克巴大臣
    "Pirata", // 女海盗
    "Zar", // 沙皇
    "Ministro de Estado", // 国务大臣
    "Estatúder", // 执政
    "Regente imperial", // 关白
    "Secretario de Estado de Felipe II", // 腓力二世国务秘书
    "Fraile carmelita", // 加尔默罗会修士
    "Físico", // 物理学家
    "Comandante naval", // 水军统制使
    "Inventor de los logaritmos", // 对数发明者
    "Ministro", // 大臣
    "Presidente del Tribunal Supremo", // 首席大法官
    "Misionero jesuita en China", // 耶稣会来华传教士
    "Valido del rey", // 宠臣
    "Científico de la dinastía Ming", // 明代科学家
    "Dramaturgo", // 剧作家
    "Miniaturista", // 细密画家
    "Sah", // 沙阿
    "Comandante", // 女将
    "Pintor flamenco", // 佛兰德斯画家
    "Descubridor de la circulación sanguínea", // 血液循环发现者
    "Líder parlamentario", // 议会领袖
    "Espadachín", // 剑术家
    "Primer ministro de Luis XIII", // 路易十三首席大臣
    "Primera santa de América", // 美洲首位圣女
    "Primer ministro", // 首席大臣
    "Geógrafo de la dinastía Ming", // 明代地理学家
    "Duque de Buckingham", // 白金汉公爵
    "Conde de Strafford", // 斯特拉福德伯爵
    "Atamán cosaco", // 哥萨克盖特曼
    "Líder parlamentarista", // 议会派领袖
    "Princesa powhatan", // 波瓦坦部落公主
    "Almirante", // 上将
    "Lord protector", // 护国公
    "Mariscal", // 元帅
    "Pensador de la transición Ming-Qing", // 明末清初思想家
    "Comandante en jefe del ejército parlamentario", // 议会军总司令
    "Controlador general de Finanzas", // 财政总监
    "Fabulista", // 寓言诗人
    "Gran pensionario", // 大议长
    "Epistológrafo", // 书信作家
    "Químico", // 化学家
    "Autor de cuentos de hadas", // 童话作家
    "Padre de la microbiología", // 微生物学之父
    "Pirata galés", // 威尔士海盗
    "Matemático del wasan", // 和算数学家
    "Poeta de haikus de la era Edo", // 江户时代俳句诗人
    "Actriz", // 女演员
    "Décimo gurú sij", // 锡克教第十代古鲁
    "Economista", // 经济学家
    "Primer ministro", // 首相
    "Compositor alemán nacionalizado británico", // 英籍德国作曲家
    "Pensador de la Ilustración", // 启蒙思想家
    "Padre fundador", // 开国元勋
    "Botánico", // 植物学家
    "Naturalista", // 博物学家
    "Emperatriz", // 女皇
    "Trovador armenio", // 亚美尼亚吟游诗人
    "Novelista de la dinastía Qing", // 清代小说家
    "Ministro de Asuntos Exteriores", // 外交大臣
    "Favorita del rey de Francia", // 法王情妇
    "Padre de la economía", // 经济学之父
    "Aventurero", // 冒险家
    "Político radical", // 激进派政治家
    "Padre de la geología", // 地质学之父
    "Secretario de Estado principal", // 首席国务大臣
    "Erudito del kokugaku", // 国学家
    "Presidente", // 总统
    "Pionero de la máquina de vapor", // 蒸汽机改良者
    "Gobernador de Virginia", // 弗吉尼亚州州长
    "Presidente", // 主席
    "Pensador revolucionario", // 革命思想家
    "Consejero privado", // 枢密大臣
    "Favorito de Catalina la Grande", // 叶卡捷琳娜二世宠臣
    "Ministro maratha", // 马拉塔帝国大臣
    "Revolucionario", // 革命家
    "Padre de la química moderna", // 近代化学之父
    "Escritor abolicionista", // 废奴主义作家
    "Primer presidente del Tribunal Supremo", // 首任首席大法官
    "Pionero de la independencia", // 独立先驱
    "Filósofo utilitarista", // 功利主义哲学家
    "Escritora feminista", // 女权作家
    "Padre de la inmunología", // 免疫学之父
    "Ministro todopoderoso", // 权臣
    "Artista de ukiyo-e", // 浮世绘画家
    "Líder girondino", // 吉伦特派领袖
    "Primer secretario del Tesoro", // 首任财政部长
    "Vicepresidente", // 副总统
    "Reformista", // 改革家
    "Líder jacobino", // 雅各宾派领袖
    "Teniente general", // 中将
    "Filósofa feminista", // 女权主义哲学家
    "Ministro de Policía", // 警务大臣
    "Líder abolicionista", // 废奴运动领袖
    "Periodista revolucionario", // 革命记者
    "Padre de la independencia", // 独立之父
    "Dama de sociedad", // 名媛
    "Inventor de la desmotadora de algodón", // 轧棉机发明者
    "Líder shawnee", // 肖尼族领袖
    "Heroína de la independencia", // 独立运动女英雄
    "Paleontólogo", // 古生物学家
    "Comandante", // 指挥官
    "Pirata de la dinastía Qing", // 清代女海盗
    "Libertador", // 解放者
    "Secretario de Estado", // 国务卿
    "Director supremo", // 最高执政官
    "Reformador de prisiones", // 监狱改革家
    "Heroína de la independencia hispanoamericana", // 拉美独立战争女将
    "Padre del ferrocarril", // 铁路之父
    "Fundador de la Singapur moderna", // 新加坡开埠者
    "Violinista", // 小提琴家
    "Presidente de la Gran Colombia", // 大哥伦比亚总统
    "Recopilador de cuentos populares", // 童话搜集者
    "Comisionado imperial", // 钦差大臣
    "Guía nativa americana", // 印第安女向导
    "Inventor del telégrafo", // 电报发明者
    "Pionero de la computación", // 计算机先驱
    "Líder decembrista", // 十二月党人领袖
    "Presidente de Bolivia", // 玻利维亚总统
    "Abolicionista", // 废奴主义者
    "Geólogo", // 地质学家
    "Poeta en urdu", // 乌尔都语诗人
    "Fundador del positivismo", // 实证主义奠基人
    "Jefe del Estado Mayor", // 总参谋长
    "Cardenal", // 枢机主教
    "Líder mormón", // 摩门教领袖
    "Presidente regente", // 摄政总统
    "Bailarín de ballet", // 芭蕾舞演员
    "Pensador político", // 政治思想家
    "Compositora", // 女作曲家
    "Ingeniero", // 工程师
    "Gran visir kayar", // 恺加王朝宰相
    "General en jefe confederado", // 邦联军总司令
    "Pionero del turismo", // 旅游业先驱
    "Inventor del braille", // 盲文发明者
    "Pensador anarquista", // 无政府主义思想家
    "Prefecto del Sena", // 塞纳省省长
    "Primer obispo anglicano africano", // 首位非洲裔圣公会主教
    "Político liberal", // 自由党政治家
    "Industrial", // 实业家
    "Padre del existencialismo", // 存在主义之父
    "Fisiólogo", // 生理学家
    "Rey Celestial", // 天王
    "Poeta ucraniano", // 乌克兰诗人
    "Tairō", // 大老
    "Obstetra", // 产科医生
    "Pianista", // 女钢琴家
    "Activista por los derechos de la mujer", // 女权运动者
    "Pionera de la enfermería", // 护理先驱
    "Soprano", // 女高音歌唱家
    "Diseñador de artículos de piel", // 皮具设计师
    "Patólogo", // 病理学家
    "Arqueólogo", // 考古学家
    "Padre de la genética", // 遗传学之父
    "Microbiólogo", // 微生物学家
    "Líder obrero", // 工人运动领袖
    "Biólogo", // 生物学家
    "Veterano del movimiento nacional", // 民族运动元老
    "Procurador general del Santo Sínodo", // 至圣主教公会总监
    "Fundador de la Cruz Roja", // 红十字会创办人
    "Líder guerrero apache", // 阿帕奇战争领袖
    "Combatiente de la Comuna de París", // 巴黎公社女战士
    "Patriota del Bakumatsu", // 幕末志士
    "Uno de los tres grandes héroes de la Restauración Meiji", // 明治维新三杰
    "Reformadora social", // 女社会改革家
    "Exploradora", // 女探险家
    "Epidemiólogo", // 流行病学家
    "Magnate del acero", // 钢铁大王
    "Emperatriz viuda", // 太后
    "Secretario de Colonias", // 殖民地大臣
    "Fisicoquímico", // 物理化学家
    "Magnate del petróleo", // 石油大亨
    "Filósofo pragmatista", // 实用主义哲学家
    "Líder socialdemócrata", // 社民党领袖
    "Líder guerrero lakota", // 拉科塔战争领袖
    "Líder de la resistencia ashanti", // 阿散蒂抗英领袖
    "Juez del Tribunal Supremo", // 最高法院大法官
    "Primer ministro", // 总理
    "Primer santo", // 首位圣人
    "Bacteriólogo", // 细菌学家
    "Santa de Lourdes", // 卢尔德圣女
    "Ministro de Asuntos Exteriores", // 外务大臣
    "Inventor del automóvil", // 汽车发明者
    "Ministro de Asuntos Exteriores", // 外交部长
    "Líder del autogobierno irlandés", // 自治运动领袖
    "Inventor", // 发明家
    "Inventor del teléfono", // 电话发明者
    "Editor de prensa", // 报业家
    "Lógico", // 逻辑学家
    "Líder del Partido de la Ilustración", // 开化派领袖
    "Neurocientífico", // 神经科学家
    "Emperador de Japón", // 天皇
    "Jefe del Estado Mayor austrohúngaro", // 奥匈总参谋长
    "Líder independentista", // 独立运动领袖
    "Miembro de Naródnaya Volia", // 民意党人
    "Inmunólogo", // 免疫学家
    "Jefe de la Francia de Vichy", // 维希法国元首
    "Fundador del psicoanálisis", // 精神分析学奠基人
    "Líder del movimiento nacional", // 民族运动领袖
    "Fundador del Partido Laborista", // 工党缔造者
    "Líder del movimiento internacional de mujeres", // 国际妇女运动领袖
    "Padre de la astronáutica", // 航天之父
    "Líder de la Reforma de los Cien Días", // 戊戌变法领袖
    "Inventor del motor diésel", // 柴油机发明者
    "Sociólogo", // 社会学家
    "Líder de la resistencia libia", // 利比亚抗意领袖
    "Fundador de la fenomenología", // 现象学奠基人
    "Líder socialista", // 社会党领袖
    "Presidente", // 大总统
    "Fundador del sionismo", // 锡安主义奠基人
    "Generalísimo", // 特级上将
    "Fundador del judo", // 柔道奠基人
    "Ingeniero ferroviario", // 铁路工程师
    "Pionero del cine", // 电影先驱
    "Pintor georgiano", // 格鲁吉亚画家
    "Reformador hindú", // 印度教改革家
    "Magnate del automóvil", // 汽车大王
    "Pintor moderno", // 现代画家
    "Químico agrícola", // 农业化学家
    "Líder nacionaldemócrata", // 民族民主党领袖
    "Nacionalista", // 民族主义者
    "Escultora", // 女雕塑家
    "Uno de los seis caballeros de la Reforma de los Cien Días", // 戊戌六君子
    "Líder del Partido del Congreso", // 国大党领袖
    "Autor de libros infantiles", // 童书作家
    "Genetista", // 遗传学家
    "Presidente provisional", // 临时大总统
    "Director de orquesta", // 指挥家
    "Inventor del avión", // 飞机发明者
    "Grabadora", // 女版画家
    "Jefe de Estado", // 国家元首
    "Místico", // 神秘主义者
    "Pedagogo soviético", // 苏联教育家
    "Compositor armenio", // 亚美尼亚作曲家
    "Dirigente soviético", // 苏俄领导人
    "Poetisa ucraniana", // 乌克兰女诗人
    "Fundador del Partido Comunista", // 共产党缔造者
    "Diplomática", // 女外交家
    "Comisario soviético de Asuntos Exteriores", // 苏俄外交人民委员
    "Monja carmelita", // 加尔默罗会修女
    "Tenor", // 男高音歌唱家
    "Pionero de la aviación", // 航空先驱
    "Inventor de la radio", // 无线电发明者
    "Líder nacionalista", // 民族主义领袖
    "Psicólogo", // 心理学家
    "Viceprimer ministro", // 副总理
    "Revolucionaria de finales de la dinastía Qing", // 清末女革命家
    "Comisario de Asuntos Exteriores", // 外交人民委员
    "Bailarina", // 舞女
    "Violonchelista", // 大提琴家
    "Gobernador del banco central", // 国家银行行长
    "Líder revolucionario", // 革命领袖
    "Físico nuclear", // 核物理学家
    "Dirigente", // 领导人
    "Pionera de los derechos de la mujer en Indonesia", // 印尼女权先驱
    "Primera mujer parlamentaria", // 首位女议员
    "Activista independentista", // 独立运动家
    "Sabio hindú", // 印度教圣者
    "General de cinco estrellas", // 五星上将
    "Secretario de Trabajo", // 劳工部长
    "Escritor en hindi", // 印地语作家
    "Geofísico", // 地球物理学家
    "Empresario", // 企业家
    "Jefe del gobierno provisional", // 临时政府总理
    "Descubridor de la penicilina", // 青霉素发现者
    "Escritor moderno", // 现代文学家
    "Mariscal jefe del aire", // 空军上将
    "Ingeniero de cohetes", // 火箭工程师
    "Poeta libanés", // 黎巴嫩诗人
    "Escritor en lengua alemana", // 德语作家
    "Diseñador de moda", // 时装设计师
    "Embajador ante las Naciones Unidas", // 驻联合国代表
    "Compositor azerbaiyano", // 阿塞拜疆作曲家
    "Secretario del partido en Leningrado", // 列宁格勒州委书记
    "Alpinista", // 登山家
    "Comisario de Industria Pesada", // 重工业人民委员
    "Comandante en jefe del Ejército Popular de Liberación", // 人民解放军总司令
    "Pianista", // 钢琴家
    "Fraile capuchino", // 嘉布遣会修士
    "Artista", // 艺术家
    "Política feminista", // 女权政治家
    "General", // 大将
    "Poeta angloestadounidense", // 英美诗人
    "Teórico", // 理论家
    "Padre de la Unión Europea", // 欧洲联盟之父
    "Líder del ejército revolucionario ucraniano", // 乌克兰革命军领袖
    "Jefe de Estado", // 元首
    "Cómico", // 喜剧演员
    "Novelista de misterio", // 推理小说家
    "Cantante de tango", // 探戈歌手
    "Director de cine", // 电影导演
    "Filósofo marxista", // 马克思主义哲学家
    "Padre de la Constitución", // 宪法之父
    "Descubridor de la insulina", // 胰岛素发现者
    "Ajedrecista", // 国际象棋棋手
    "Guitarrista", // 吉他演奏家
    "Líder chetnik", // 切特尼克领袖
    "Gran maestro de wing chun", // 咏春拳宗师
    "Sacerdote franciscano", // 方济各会神父
    "Lugarteniente del Führer del Partido Nazi", // 纳粹党副元首
    "Intérprete de ópera de Pekín", // 京剧表演艺术家
    "Fundador de Panasonic", // 松下电器创办人
    "Padre de la cibernética", // 控制论之父
    "Diplomático", // 外交官
    "Director del FBI", // 联邦调查局局长
    "Jugador de béisbol", // 棒球运动员
    "Líder comunista", // 共产党领袖
    "Jefe ideológico", // 意识形态主管
    "Primer secretario general de la ONU", // 首任联合国秘书长
    "Líder fascista", // 法西斯联盟领袖
    "Corredor de fondo", // 长跑运动员
    "Héroe nacional de Indonesia", // 印尼民族英雄
    "Aviadora", // 女飞行员
    "Gran muftí de Jerusalén", // 耶路撒冷大穆夫提
    "Monje", // 僧人
    "Ministro de Sanidad", // 卫生大臣
    "Primer ministro del Consejo de Estado", // 国务院总理
    "Nacionalista argelino", // 阿尔及利亚民族主义者
    "Grabador", // 版画家
    "Cantante", // 女歌唱家
    "Escritor moderno", // 现代作家
    "Comisario del Pueblo del Interior", // 内务人民委员
    "Músico de jazz", // 爵士音乐家
    "Escritor ruso-estadounidense", // 俄裔美国作家
    "Poeta nacional de Bangladés", // 孟加拉国民诗人
    "Tenista", // 女网球运动员
    "Líder de la resistencia", // 抵抗运动领袖
    "Físico teórico", // 理论物理学家
    "Activista nigeriana por los derechos de la mujer", // 尼日利亚女权活动家
    "Reichsführer de las SS", // 党卫队全国领袖
    "Productor de animación", // 动画制片人
    "Piloto", // 飞行员
    "Filósofo de la ciencia", // 科学哲学家
    "Directora de cine", // 女导演
    "General de división", // 少将
    "Líder kurdo", // 库尔德领袖
    "Paleoantropólogo", // 古人类学家
    "Fundador del Partido Social Nacionalista Sirio", // 叙利亚社会民族党缔造者
    "Alto mando de las SS", // 党卫队高级官员
    "Padre de la bomba atómica", // 原子弹之父
    "Teórico de la arquitectura", // 建筑学家
    "Líder supremo", // 最高领导人
    "Ministro de Sanidad", // 卫生部长
    "Filósofo existencialista", // 存在主义哲学家
    "Compositor moderno", // 现代作曲家
    "Secretario general de la ONU", // 联合国秘书长
    "Jugador de hockey", // 曲棍球运动员
    "Pastor luterano", // 路德宗牧师
    "Fundador de Honda", // 本田公司创办人
    "Informático", // 计算机科学家
    "Mangaka", // 漫画家
    "Actor", // 演员
    "Biólogo marino", // 海洋生物学家
    "Federalista europeo", // 欧洲联邦主义者
    "Coronel", // 上校
    "Filósofo analítico", // 分析哲学家
    "Empresaria de cosmética", // 化妆品企业家
    "Senador", // 参议员
    "Político nigeriano", // 尼日利亚政治家
    "Neurobiólogo", // 神经生物学家
    "Presidente de Ghana", // 加纳总统
    "Guitarrista de jazz", // 爵士吉他手
    "Fundador del Partido Baaz", // 复兴党缔造者
    "Humanitario", // 人道主义者
    "Actriz del cine mudo", // 默片女演员
    "Explorador oceánico", // 海洋探险家
    "Astrofísico", // 天体物理学家
    "General del Ejército Popular", // 人民军大将
    "Pediatra", // 儿科医生
    "Científico espacial", // 航天科学家
    "Físico experimental", // 实验物理学家
    "Padre de la informática", // 计算机科学之父
    "Político conservador", // 保守党政治家
    "Cantante siria", // 叙利亚女歌手
    "Maratoniano", // 马拉松运动员
    "Activista por los derechos civiles", // 民权运动者
    "Atleta", // 田径运动员
    "Correo de la resistencia", // 地下信使
    "Alpinista sherpa", // 夏尔巴登山家
    "Virólogo", // 病毒学家
    "Líder independentista", // 独立领袖
    "Futbolista", // 足球运动员
    "Cantante de jazz", // 女爵士歌手
    "Cantante", // 歌手
    "Cantante", // 女歌手
    "Padre de la teoría de la información", // 信息论之父
    "Biólogo molecular", // 分子生物学家
    "Arquitecto chino-estadounidense", // 华裔美国建筑师
    "Artista nigeriano", // 尼日利亚艺术家
    "Arzobispo de San Salvador", // 圣萨尔瓦多大主教
    "Maestro del xiangsheng", // 相声大师
    "Líder druso libanés", // 黎巴嫩德鲁兹派领袖
    "Atleta", // 女田径运动员
    "Matemática de la NASA", // 航天数学家
    "Predicador evangélico", // 福音布道家
    "Primera dama", // 第一夫人
    "Ciclista", // 自行车运动员
    "Presidente de Bangladés", // 孟加拉国总统
    "Intérprete de sitar", // 西塔琴演奏家
    "Estrella de la canción de la época republicana", // 民国女歌星
    "Escritora moderna", // 现代女作家
    "Líder del levantamiento Mau Mau", // 茅茅起义领袖
    "Activista antinazi", // 反纳粹活动家
    "Presidente de Tanzania", // 坦桑尼亚总统
    "Secretario general del Partido Comunista", // 共产党总书记
    "Arzobispo de Uganda", // 乌干达大主教
    "Cineasta senegalés", // 塞内加尔导演
    "Poeta sirio", // 叙利亚诗人
    "Psiquiatra", // 精神病学家
    "Primer ministro de Singapur", // 新加坡总理
    "Antropólogo", // 人类学家
    "Novelista de wuxia", // 武侠小说家
    "Líder de la independencia de Guinea-Bisáu", // 几内亚比绍独立运动领袖
    "Escritor indonesio", // 印尼作家
    "Dirigente camboyano", // 柬埔寨领导人
    "Fiscal general", // 司法部长
    "Escritor colombiano", // 哥伦比亚作家
    "Presidente del Parlamento Europeo", // 欧洲议会议长
    "Cantante libanesa", // 黎巴嫩女歌手
    "Músico", // 音乐人
    "Líder de los derechos civiles", // 民权运动领袖
    "Actor malasio", // 马来西亚演员
    "Escritora senegalesa", // 塞内加尔女作家
    "Autora de un diario", // 日记作者
    "Periodista", // 女记者
    "Presidente del Estado de Palestina", // 巴勒斯坦国总统
    "Actor armenio", // 亚美尼亚演员
    "Filósofo deconstruccionista", // 解构主义哲学家
    "Luchador", // 摔跤运动员
    "Astronauta", // 宇航员
    "Político keniano", // 肯尼亚政治家
    "Padre del arroz híbrido", // 杂交水稻之父
    "Escritor nigeriano", // 尼日利亚作家
    "Cantante de country", // 乡村歌手
    "Pintor colombiano", // 哥伦比亚画家
    "Corredor de fondo etíope", // 埃塞俄比亚长跑运动员
    "Artista coreano-estadounidense", // 韩裔美国艺术家
    "Maratoniano etíope", // 埃塞俄比亚马拉松运动员
    "Pintor etíope", // 埃塞俄比亚画家
    "Cantante de rock", // 摇滚歌手
    "Piloto de carreras", // 赛车手
    "Pintor mozambiqueño", // 莫桑比克画家
    "Escritor keniano", // 肯尼亚作家
    "Músico nigeriano", // 尼日利亚音乐家
    "Músico", // 音乐家
    "Juez antimafia", // 反黑手党法官
    "Músico maliense", // 马里音乐家
    "Ecologista keniana", // 肯尼亚环保活动家
    "Cantante", // 歌唱家
    "Artista marcial", // 武术家
    "Poeta palestino", // 巴勒斯坦诗人
    "Cantante caboverdiana", // 佛得角女歌手
    "Boxeador", // 拳击手
    "Escritora ghanesa", // 加纳女作家
    "Dirigente libio", // 利比亚领导人
    "Guitarrista", // 吉他手
    "Químico atmosférico", // 大气化学家
    "Músico electrónico", // 电子音乐家
    "Escritora nigeriana", // 尼日利亚女作家
    "Violonchelista", // 女大提琴家
    "Cantante de reggae jamaicano", // 牙买加雷鬼歌手
    "Futbolista norirlandés", // 北爱尔兰足球运动员
    "Vallista ugandés", // 乌干达跨栏运动员
    "Presidente de Burkina Faso", // 布基纳法索总统
    "Astronauta", // 女宇航员
    "Cofundador de Apple", // 苹果公司创办人
    "Cantante de pop", // 流行歌手
    "Músico de rock", // 摇滚音乐人
    "Maratoniano keniano", // 肯尼亚马拉松运动员
    "Cuentacuentos", // 说书人
    "Tallador de piedra", // 制石人
    "Comerciante ambulante", // 交换货物的行商
    "Adolescente", // 青少年
    "Cadete de la Academia Militar de Baoding", // 保定军校学生
    "Cadete del ejército en Japón", // 留日陆军学生
    "Oficial del ejército revolucionario", // 革命军军官
    "Director de la Academia de Whampoa", // 黄埔军校校长
    "Comandante en jefe del Ejército Nacional Revolucionario", // 国民革命军总司令
    "Presidente del Gobierno Nacionalista", // 国民政府主席
    "Presidente de la Comisión de Asuntos Militares", // 军事委员会委员长
    "Presidente de la República de China", // 中华民国总统
    "Erudito", // 学者
    "Princesa", // 公主
    "Abogado", // 律师
    "Resto de Asia Oriental", // 东亚其他
    "Corea del Norte", // 朝鲜
    "Corea del Sur", // 韩国
    "Laos", // 老挝
    "Tailandia", // 泰国
    "Indonesia", // 印度尼西亚
    "Malasia", // 马来西亚
    "Uganda", // 乌干达
    "Tanzania", // 坦桑尼亚
    "Ruanda", // 卢旺达
    "Burundi", // 布隆迪
    "Aksum", // 阿克苏姆
    "Turquía", // 土耳其
    "Argelia", // 阿尔及利亚
    "Libia", // 利比亚
    "Bangladés", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Australia", // 澳大利亚
    "Polinesia", // 波利尼西亚
    "Bielorrusia", // 白俄罗斯
    "Eslovaquia", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nicaragua", // 尼加拉瓜
    "Haití", // 海地
    "República Dominicana", // 多米尼加
    "Bolivia", // 玻利维亚
    "Ecuador", // 厄瓜多尔
    "Jordania", // 约旦
    "Israel", // 以色列
    "Arabia Saudí", // 沙特阿拉伯
    "Yemen", // 也门
    "Omán", // 阿曼
    "Afganistán", // 阿富汗
    "Nigeria", // 尼日利亚
    "Ghana", // 加纳
    "Costa de Marfil", // 科特迪瓦
    "Benín", // 贝宁
    "Malí", // 马里
    "Níger", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Senegal", // 塞内加尔
    "Paleolítico", // 旧石器时代
    "Neolítico", // 新石器时代
    "Prehistoria", // 史前时期
    "Dinastía Xia", // 夏代
    "Dinastía Shang", // 商代
    "Zhou Occidental", // 西周
    "Zhou Oriental", // 东周
    "Dinastía Qin", // 秦代
    "Han Occidental", // 西汉
    "Dinastía Xin", // 新朝
    "Han Oriental", // 东汉
    "Tres Reinos", // 三国时期
    "Jin Occidental", // 西晋
    "Jin Oriental y Dieciséis Reinos", // 东晋十六国
    "Dinastías del Norte y del Sur", // 南北朝
    "Dinastía Sui", // 隋代
    "Dinastía Tang", // 唐代
    "Cinco Dinastías y Diez Reinos", // 五代十国
    "Dinastía Song", // 宋代
    "Dinastía Yuan", // 元代
    "Dinastía Ming", // 明代
    "Dinastía Qing", // 清代
    "Época republicana", // 民国时期
    "Época contemporánea", // 现代
    "Período Jōmon", // 绳文时代
    "Período Yayoi", // 弥生时代
    "Período Kofun", // 古坟时代
    "Período Asuka", // 飞鸟时代
    "Período Nara", // 奈良时代
    "Período Heian", // 平安时代
    "Período Kamakura", // 镰仓时代
    "Período Muromachi", // 室町时代
    "Período Azuchi-Momoyama", // 安土桃山时代
    "Período Edo", // 江户时代
    "Era Meiji", // 明治时代
    "Era Taishō", // 大正时代
    "Era Shōwa", // 昭和时代
    "Era Heisei", // 平成时代
    "Era Reiwa", // 令和时代
    "Gojoseon", // 古朝鲜时期
    "Tres Reinos de Corea", // 三国时代
    "Silla unificada", // 统一新罗时期
    "Dominio colonial japonés", // 日本殖民时期
    "Văn Lang", // 文郎国时期
    "Dominio chino", // 北属时期
    "Dinastías Ngô, Đinh y Lê anterior", // 吴丁前黎三朝
    "Dinastía Lý", // 李朝
    "Dinastía Trần", // 陈朝
    "Dinastía Hồ y dominio Ming", // 胡朝与属明时期
    "Dinastía Lê posterior", // 后黎朝
    "Dinastía Tây Sơn", // 西山朝
    "Dinastía Nguyễn", // 阮朝
    "Dominio francés", // 法属时期
    "Ciudades-estado pyu", // 骠国时期
    "Reino de Pagan", // 蒲甘王朝
    "Época de reinos rivales", // 诸国并立时期
    "Dinastía Toungoo", // 东吁王朝
    "Dinastía Konbaung", // 贡榜王朝
    "Dominio británico", // 英属时期
    "Funan y Chenla", // 扶南与真腊时期
    "Imperio jemer", // 吴哥王朝
    "Período posangkoriano", // 后吴哥时期
    "Protectorado francés", // 法国保护时期
    "Reino independiente", // 独立王国时期
    "Años de guerra", // 战乱时期
    "Chenla", // 真腊时期
    "Lan Xang", // 澜沧王国
    "Tres reinos de Laos", // 三国分立时期
    "Reino independiente", // 王国独立时期
    "Dvaravati", // 堕罗钵底时期
    "Reino de Sukhothai", // 素可泰王朝
    "Reino de Ayutthaya", // 阿瑜陀耶王朝
    "Reino de Thonburi", // 吞武里王朝
    "Era Rattanakosin", // 曼谷王朝
    "Monarquía constitucional", // 君主立宪时期
    "Época precolonial", // 前殖民时期
    "Época colonial española", // 西班牙殖民时期
    "Dominio estadounidense", // 美国统治时期
    "República", // 共和国时期
    "Reinos indianizados", // 印度化王国时期
    "Srivijaya", // 室利佛逝时期
    "Reino de Singhasari", // 新柯沙里王朝
    "Majapahit", // 满者伯夷时期
    "Sultanatos islámicos", // 伊斯兰苏丹国时期
    "Época colonial neerlandesa", // 荷兰殖民时期
    "Ocupación japonesa", // 日占时期
    "Langkasuka", // 狼牙修时期
    "Sultanato de Malaca", // 马六甲王朝
    "Dominio portugués y neerlandés", // 葡荷殖民时期
    "Época colonial británica", // 英国殖民时期
    "Edad del Hierro", // 铁器时代
    "Bunyoro y Buganda", // 布尼奥罗与布干达王国时期
    "Protectorado británico", // 英国保护国时期
    "Desde la independencia", // 独立后时期
    "Ciudades-estado suajilis", // 斯瓦希里城邦时期
    "Época portuguesa", // 葡萄牙时期
    "Dominio omaní", // 阿曼统治时期
    "Dominio colonial", // 殖民统治时期
    "Reino de Ruanda", // 卢旺达王国时期
    "Época colonial alemana", // 德国殖民时期
    "Dominio belga", // 比利时统治时期
    "Reino de Burundi", // 布隆迪王国时期
    "Dominio alemán y belga", // 德国与比利时统治时期
    "Primeros años de independencia", // 独立初期
    "Guerra civil", // 内战时期
    "Período preaksumita", // 前阿克苏姆时期
    "Reino de Aksum", // 阿克苏姆王国时期
    "Dinastía Zagwe", // 扎格维王朝
    "Dinastía salomónica", // 所罗门王朝
    "Era de los Príncipes", // 王子时代
    "Renacimiento imperial", // 帝国复兴时期
    "Época del Derg", // 德格时期
    "Reino hitita", // 赫梯王国时期
    "Frigia y Lidia", // 弗里吉亚与吕底亚时期
    "Época persa y helenística", // 波斯与希腊化时期
    "Dominio romano", // 罗马统治时期
    "Época bizantina", // 拜占庭时期
    "Época selyúcida", // 塞尔柱时期
    "Época tinita e Imperio Antiguo", // 早王朝与古王国时期
    "Primer Período Intermedio e Imperio Medio", // 第一中间期与中王国时期
    "Segundo Período Intermedio", // 第二中间期
    "Imperio Nuevo", // 新王国时期
    "Tercer Período Intermedio y Época Baja", // 第三中间期与后期埃及
    "Época ptolemaica y romana", // 托勒密与罗马时期
    "Dominio árabe", // 阿拉伯统治时期
    "Dinastías fatimí y ayubí", // 法蒂玛与阿尤布王朝
    "Época mameluca y otomana", // 马穆鲁克与奥斯曼时期
    "Dinastía de Mehmet Alí", // 穆罕默德·阿里王朝
    "Reino de Kerma", // 早期库施王国时期
    "Dominio egipcio", // 埃及统治时期
    "Reino de Kush", // 库施王国
    "Reinos nubios", // 努比亚诸王国时期
    "Sultanato funj", // 芬吉苏丹国
    "Dominio turco-egipcio", // 土耳其—埃及统治时期
    "Estado mahdista", // 马赫迪国家时期
    "Condominio angloegipcio", // 英埃共管时期
    "Reino de Mauritania", // 毛里塔尼亚王国
    "Reinos bereberes", // 柏柏尔诸国时期
    "Conquista árabe e idrisíes", // 阿拉伯征服与伊德里斯时期
    "Dinastías bereberes", // 柏柏尔诸王朝时期
    "Dinastía saadí", // 萨阿德王朝
    "Dinastía alauí", // 阿拉维王朝
    "Protectorado francés y español", // 法国与西班牙保护时期
    "Reino de Numidia", // 努米底亚王国
    "Época vándala y bizantina", // 汪达尔与拜占庭时期
    "Dinastías árabes y bereberes", // 阿拉伯与柏柏尔诸王朝时期
    "Dominio otomano", // 奥斯曼统治时期
    "Época colonial francesa", // 法国殖民时期
    "Época cartaginesa", // 迦太基时期
    "Cirene y Cartago", // 昔兰尼与迦太基时期
    "Época colonial italiana", // 意大利殖民时期
    "Reino de Libia", // 利比亚王国时期
    "Época de Gadafi", // 卡扎菲时期
    "Civilización de Harappa", // 哈拉帕文明
    "Período védico", // 吠陀时期
    "Mahajanapadas", // 十六雄国时期
    "Imperio maurya", // 孔雀王朝
    "Época de reinos rivales", // 列国并立时期
    "Imperio gupta", // 笈多王朝
    "Reinos posgupta", // 后笈多诸国时期
    "Sultanato de Delhi", // 德里苏丹国
    "Imperio mogol", // 莫卧儿帝国
    "Dominio británico", // 英国统治时期
    "Raj británico", // 英属印度时期
    "Período Sangam", // 桑伽姆时期
    "Época kalabhra y pallava", // 卡拉布拉与帕拉瓦时期
    "Dinastía chola", // 朱罗王朝
    "Dinastía pandya", // 潘地亚王朝
    "Imperio de Vijayanagara", // 毗奢耶那伽罗帝国
    "Período nayaka", // 纳耶克时期
    "Dinastía satavahana", // 百乘王朝
    "Dinastía vakataka", // 伐卡塔卡王朝
    "Época chalukya y rashtrakuta", // 遮娄其与拉什特拉库塔时期
    "Época yadava y kakatiya", // 雅达瓦与卡卡提亚时期
    "Sultanatos bahmaní y del Decán", // 巴赫曼尼与德干诸苏丹国时期
    "Dominio mogol", // 莫卧儿统治时期
    "Época mogol y del nizam", // 莫卧儿与尼扎姆时期
    "Época indogriega y kushana", // 印度-希腊与贵霜时期
    "Heftalitas y reinos regionales", // 嚈哒与诸王国时期
    "Época gaznávida y del Sultanato de Delhi", // 伽色尼与德里苏丹国时期
    "Dominio durrani y sij", // 杜兰尼与锡克统治时期
    "Dinastías pala y sena", // 波罗与犀那王朝
    "Sultanatos de Delhi y de Bengala", // 德里与孟加拉苏丹国时期
    "Pakistán Oriental", // 东巴基斯坦时期
    "Dinastía licchavi", // 李查维王朝
    "Período thakuri", // 塔库里时期
    "Dinastía malla", // 马拉王朝
    "Dinastía sah", // 沙阿王朝
    "Dominio de los rana", // 拉纳家族统治时期
    "Período de Anuradhapura", // 阿努拉德普勒时期
    "Dominio chola y Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Reinos divididos", // 王国分立时期
    "Época colonial portuguesa", // 葡萄牙殖民时期
    "Época aborigen", // 原住民时期
    "Fiebre del oro", // 淘金热时期
    "Federación", // 联邦时期
    "Primer período maorí", // 毛利早期
    "Período maorí clásico", // 毛利古典时期
    "Contacto europeo", // 欧洲接触时期
    "Época colonial", // 殖民地时期
    "Dominio británico autónomo", // 自治领时期
    "Período lapita", // 拉皮塔时期
    "Expansión de la Polinesia oriental", // 东波利尼西亚扩散时期
    "Britania romana", // 罗马不列颠时期
    "Período anglosajón", // 盎格鲁-撒克逊时期
    "Normandos y Plantagenet", // 诺曼与金雀花王朝
    "Época Tudor", // 都铎王朝
    "Época Estuardo", // 斯图亚特王朝
    "Época hannoveriana", // 汉诺威王朝
    "Época victoriana", // 维多利亚时代
    "Época eduardiana", // 爱德华时代
    "Guerras mundiales", // 世界大战时期
    "Irlanda paleocristiana", // 早期基督教时期
    "Invasión normanda", // 诺曼入侵时期
    "Reino de Irlanda", // 爱尔兰王国时期
    "Reino Unido", // 联合王国时期
    "Estado Libre Irlandés", // 自由邦时期
    "Tribus eslavas orientales", // 东斯拉夫部落时期
    "Rus de Kiev", // 基辅罗斯时期
    "Dominio mongol", // 蒙古统治时期
    "Gran Ducado de Moscú", // 莫斯科大公国
    "Zarato ruso", // 沙皇俄国
    "Imperio ruso", // 俄罗斯帝国
    "Época soviética", // 苏维埃时期
    "Época escita", // 斯基泰时期
    "Época sármata", // 萨尔马提亚时期
    "Período de las grandes migraciones", // 民族大迁徙时期
    "Dominio lituano y polaco", // 立陶宛与波兰统治时期
    "Hetmanato cosaco", // 哥萨克国时期
    "Dominio imperial ruso", // 俄罗斯帝国统治时期
    "Revolución y época soviética", // 革命与苏维埃时期
    "Principado de Pólatsk", // 波洛茨克公国
    "Gran Ducado de Lituania", // 立陶宛大公国时期
    "Mancomunidad polaco-lituana", // 波兰—立陶宛联邦时期
    "Tribus germánicas", // 日耳曼部落时期
    "Reino franco", // 法兰克王国
    "Época de los principados", // 诸侯割据时期
    "Imperio alemán", // 德意志帝国
    "República de Weimar", // 魏玛共和国
    "Dominio nazi", // 纳粹统治时期
    "Tribus eslavas occidentales", // 西斯拉夫部落时期
    "Dinastía Piast", // 皮亚斯特王朝
    "Dinastía Jagellón", // 雅盖隆王朝
    "Repartos de Polonia", // 瓜分时期
    "Segunda República", // 第二共和国
    "Ocupación alemana y soviética", // 德苏占领时期
    "República Popular", // 人民共和国时期
    "Tribus eslavas", // 斯拉夫部落时期
    "Gran Moravia", // 大摩拉维亚时期
    "Ducado de Bohemia", // 波希米亚公国时期
    "Reino de Bohemia", // 波希米亚王国时期
    "Dominio de los Habsburgo", // 哈布斯堡统治时期
    "Primera República", // 第一共和国
    "Ocupación alemana", // 德占时期
    "Posguerra y época socialista", // 战后与社会主义时期
    "Dominio bávaro y franco", // 巴伐利亚与法兰克统治时期
    "Dinastía Babenberg", // 巴本贝格王朝
    "Dinastía de los Habsburgo", // 哈布斯堡王朝
    "Anschluss", // 德奥合并时期
    "Hunos y ávaros", // 匈人与阿瓦尔时期
    "Asentamiento magiar", // 马扎尔定居时期
    "Reino de Hungría", // 匈牙利王国时期
    "Ocupación otomana", // 奥斯曼占领时期
    "Regencia", // 摄政王国时期
    "Dacia", // 达契亚时期
    "Principados de Valaquia y Moldavia", // 瓦拉几亚与摩尔达维亚公国
    "Soberanía otomana", // 奥斯曼宗主时期
    "Principados Unidos y Reino", // 联合公国与王国时期
    "Época socialista", // 社会主义时期
    "Asentamiento eslavo", // 斯拉夫定居时期
    "Dinastía Nemanjić", // 尼曼雅王朝
    "Principado y Reino de Serbia", // 塞尔维亚公国与王国时期
    "Yugoslavia", // 南斯拉夫时期
    "Checoslovaquia", // 捷克斯洛伐克时期
    "Estado eslovaco", // 斯洛伐克国时期
    "Época franca", // 法兰克时期
    "Sacro Imperio Romano Germánico", // 神圣罗马帝国时期
    "Países Bajos borgoñones y de los Habsburgo", // 勃艮第与哈布斯堡尼德兰时期
    "Guerra de los Ochenta Años", // 八十年战争时期
    "República Neerlandesa", // 荷兰共和国
    "Dominio francés", // 法国统治时期
    "Reino de los Países Bajos", // 尼德兰王国
    "Alamanes y burgundios", // 阿勒曼尼与勃艮第时期
    "Antigua Confederación Suiza", // 旧瑞士邦联
    "República Helvética", // 赫尔维蒂共和国
    "Restauración", // 邦联复兴时期
    "Estado federal", // 联邦国家时期
    "Época visigoda", // 西哥特时期
    "Reconquista", // 收复失地运动时期
    "Reyes Católicos", // 天主教双王时期
    "Dinastía borbónica", // 波旁王朝
    "Segunda República y Guerra Civil", // 第二共和国与内战时期
    "Franquismo", // 佛朗哥时期
    "Suevos y visigodos", // 苏维汇与西哥特时期
    "Dominio musulmán y Reconquista", // 摩尔人统治与收复失地时期
    "Dinastía de Borgoña", // 勃艮第王朝
    "Casa de Avís", // 阿维斯王朝
    "Unión Ibérica", // 伊比利亚联合时期
    "Casa de Braganza", // 布拉干萨王朝
    "Creta minoica", // 克里特文明
    "Civilización micénica", // 迈锡尼文明
    "Edad Oscura griega", // 希腊黑暗时代
    "Período arcaico", // 古风时期
    "Período clásico", // 古典时期
    "Período helenístico", // 希腊化时期
    "Grecia moderna", // 近代希腊时期
    "Ocupación y guerra civil", // 占领与内战时期
    "Época tracia", // 色雷斯时期
    "Dominio romano y bizantino", // 罗马与拜占庭统治时期
    "Primer Imperio búlgaro", // 第一保加利亚帝国
    "Dominio bizantino", // 拜占庭统治时期
    "Segundo Imperio búlgaro", // 第二保加利亚帝国
    "Principado y Reino de Bulgaria", // 保加利亚公国与王国时期
    "Época iliria", // 伊利里亚时期
    "Principados medievales", // 中世纪诸公国时期
    "Independencia y reino", // 独立与王国时期
    "Época etrusca", // 伊特鲁里亚时期
    "República romana", // 罗马共和国
    "Imperio romano", // 罗马帝国
    "Reinos bárbaros", // 蛮族王国时期
    "Estados medievales", // 中世纪诸国时期
    "Renacimiento", // 文艺复兴时期
    "Dominio extranjero", // 外国霸权时期
    "Risorgimento", // 复兴运动时期
    "Reino de Italia", // 意大利王国
    "Época fascista", // 法西斯时期
    "Galia", // 高卢时期
    "Galia romana", // 罗马高卢时期
    "Merovingios y carolingios", // 墨洛温与加洛林王朝
    "Dinastía de los Capetos", // 卡佩王朝
    "Dinastía Valois", // 瓦卢瓦王朝
    "Revolución y época napoleónica", // 大革命与拿破仑时期
    "Restauración y Monarquía de Julio", // 复辟与七月王朝时期
    "Segunda República y Segundo Imperio", // 第二共和国与第二帝国
    "Tercera República", // 第三共和国
    "Segunda Guerra Mundial", // 二战时期
    "República de posguerra", // 战后共和国时期
    "Época olmeca", // 奥尔梅克时期
    "Época de Teotihuacán", // 特奥蒂瓦坎时期
    "Clásico tardío y época tolteca", // 古典晚期与托尔特克时期
    "Época azteca", // 阿兹特克时期
    "Nueva España", // 新西班牙时期
    "Independencia y formación de la nación", // 独立与建国时期
    "Porfiriato", // 波菲里奥时期
    "Revolución", // 革命时期
    "Maya preclásico", // 前古典玛雅时期
    "Maya clásico", // 古典玛雅时期
    "Maya posclásico", // 后古典玛雅时期
    "Independencia y federación", // 独立与联邦时期
    "Época de las repúblicas", // 诸共和国时期
    "Época taína", // 泰诺人时期
    "Guerra de independencia", // 独立战争时期
    "Ocupación estadounidense", // 美国占领时期
    "Época posrevolucionaria", // 革命后时期
    "Saint-Domingue francés", // 法属圣多明各时期
    "Época de los Duvalier", // 杜瓦利埃时期
    "Dominio haitiano", // 海地统治时期
    "Era de Trujillo", // 特鲁希略时期
    "Época posterior a la liberación", // 解放后时期
    "Culturas indígenas", // 原住民诸文化时期
    "Primeros años de la república", // 建国初期
    "Guerra de Secesión y Reconstrucción", // 内战与重建时期
    "Edad Dorada", // 镀金时代
    "Período arcaico", // 古代期
    "Período Woodland", // 林地期
    "Período misisipiano", // 密西西比时期
    "Nueva Francia", // 新法兰西时期
    "Norteamérica británica", // 英属北美时期
    "Naciones indígenas", // 原住民部落时期
    "Imperio del Brasil", // 巴西帝国
    "Era Vargas", // 瓦加斯时期
    "República democrática", // 民主共和国时期
    "Régimen militar", // 军政府时期
    "Nueva República", // 新共和国时期
    "Civilización de Caral", // 卡拉尔文明
    "Cultura chavín", // 查文文化时期
    "Moche y Nazca", // 莫切与纳斯卡时期
    "Imperio wari", // 瓦里帝国时期
    "Reino chimú", // 奇穆王国时期
    "Imperio inca", // 印加帝国
    "Tiahuanaco", // 蒂瓦纳库时期
    "Reinos aimaras", // 艾马拉诸王国时期
    "Dominio inca", // 印加统治时期
    "Tras la Revolución Nacional", // 民族革命后时期
    "Período formativo", // 形成期
    "Período de Desarrollo Regional", // 区域发展时期
    "Período de Integración", // 整合时期
    "Gran Colombia", // 大哥伦比亚时期
    "Cultura de San Agustín", // 圣奥古斯丁文化时期
    "Época muisca", // 穆伊斯卡时期
    "Independencia y Gran Colombia", // 独立与大哥伦比亚时期
    "La Violencia", // 暴力时期
    "Dominio inca del norte", // 印加北部统治时期
    "Época de Pinochet", // 皮诺切特时期
    "Período de Uruk", // 乌鲁克时期
    "Sumer y Acad", // 苏美尔与阿卡德时期
    "Época babilónica", // 巴比伦时期
    "Época neoasiria y neobabilónica", // 新亚述与新巴比伦时期
    "Época parta y sasánida", // 帕提亚与萨珊时期
    "Califatos árabes", // 阿拉伯哈里发时期
    "Dinastías mongolas y túrquicas", // 蒙古及突厥诸王朝时期
    "Mandato británico y reino", // 英国托管与王国时期
    "Ciudades-estado de la Edad del Bronce", // 青铜时代城邦时期
    "Estados arameos", // 阿拉米诸国时期
    "Dominio asirio, babilónico y persa", // 亚述、巴比伦与波斯统治时期
    "Época fatimí y selyúcida", // 法蒂玛与塞尔柱时期
    "Época ayubí y mameluca", // 阿尤布与马穆鲁克时期
    "Mandato francés", // 法国托管时期
    "Época fenicia", // 腓尼基时期
    "Cruzados y mamelucos", // 十字军与马穆鲁克时期
    "República independiente", // 独立共和国时期
    "Amón y Moab", // 亚扪与摩押诸国时期
    "Reino nabateo", // 纳巴泰王国
    "Reino hachemí", // 哈希姆王朝时期
    "Ciudades-estado cananeas", // 迦南城邦时期
    "Reinos de Israel y Judá", // 以色列与犹大王国时期
    "Época babilónica, persa y helenística", // 巴比伦、波斯与希腊化时期
    "Reino asmoneo", // 哈斯蒙尼王朝
    "Mandato británico", // 英国托管时期
    "Dominio jordano y egipcio", // 约旦与埃及管辖时期
    "Ocupación israelí", // 以色列占领时期
    "Época preislámica", // 前伊斯兰时期
    "Nacimiento del islam y califato ortodoxo", // 伊斯兰兴起与正统哈里发时期
    "Época omeya y abasí", // 倭马亚与阿拔斯时期
    "Primer y Segundo Estado saudí", // 第一与第二沙特国时期
    "Dominio rashidí", // 拉希德统治时期
    "Reino saudí", // 沙特王国时期
    "Saba e Himyar", // 萨巴与希木叶尔王国时期
    "Dominio aksumita y sasánida", // 阿克苏姆与萨珊统治时期
    "Dinastías islámicas", // 伊斯兰诸王朝时期
    "Imamato zaidí", // 栽德伊玛目国
    "Segundo dominio otomano", // 奥斯曼第二次统治时期
    "Reino mutawakkilí", // 穆塔瓦基利亚王国
    "Época de Magan", // 马干时期
    "Islam e imamato ibadí", // 伊斯兰与伊巴德伊玛目时期
    "Ocupación portuguesa", // 葡萄牙占领时期
    "Dinastía yarubí", // 亚里巴王朝
    "Dinastía Al Said", // 赛义德王朝
    "Época elamita", // 埃兰时期
    "Reino medo", // 米底王国
    "Imperio aqueménida", // 阿契美尼德王朝
    "Época helenística y parta", // 希腊化与帕提亚时期
    "Imperio sasánida", // 萨珊王朝
    "Dinastías iraníes y túrquicas", // 伊朗与突厥诸王朝时期
    "Mongoles y timúridas", // 蒙古与帖木儿时期
    "Dinastía safávida", // 萨法维王朝
    "Dinastías afsárida y zand", // 阿夫沙尔与赞德王朝
    "Dinastía kayar", // 恺加王朝
    "Dinastía Pahleví", // 巴列维王朝
    "República Islámica", // 伊斯兰共和国时期
    "Imperio kushana", // 贵霜帝国
    "Sasánidas y heftalitas", // 萨珊与嚈哒时期
    "Rivalidad entre mogoles y safávidas", // 莫卧儿与萨法维争夺时期
    "Dinastías durrani y barakzai", // 杜兰尼与巴拉克宰王朝
    "República y guerra", // 共和国与战乱时期
    "Cultura nok", // 诺克文化时期
    "Primeros reinos", // 早期王国时期
    "Imperio de Oyo", // 奥约帝国时期
    "Califato de Sokoto", // 索科托哈里发国
    "Estados akan", // 阿坎诸国时期
    "Época del comercio europeo", // 欧洲贸易时期
    "Imperio ashanti", // 阿散蒂帝国
    "Colonia de la Costa de Oro", // 黄金海岸殖民地时期
    "Reinos tribales", // 诸部落王国时期
    "Imperio de Kong y estados akan", // 孔帝国与阿坎诸国时期
    "Reino de Allada", // 阿拉达王国时期
    "Reino de Dahomey", // 达荷美王国时期
    "Imperio de Ghana", // 加纳帝国时期
    "Imperio de Malí", // 马里帝国
    "Imperio songhai", // 桑海帝国
    "Reinos divididos", // 诸王国分立时期
    "Sudán francés", // 法属苏丹时期
    "Época de Kanem", // 卡内姆时期
    "Dominio songhai", // 桑海统治时期
    "Sultanatos", // 诸苏丹国时期
    "Reinos mossi", // 莫西诸王国时期
    "República del Alto Volta", // 上沃尔特共和国时期
    "Burkina Faso", // 布基纳法索时期
    "Reino de Takrur", // 泰克鲁尔王国时期
    "Imperio wólof y reinos", // 沃洛夫帝国与诸王国时期
    "Factorías francesas", // 法国商站时期
    "África Occidental Francesa", // 法属西非时期
    "Era vikinga", // 维京时代
    "Reino medieval", // 中世纪王国时期
    "Dinastía Vasa", // 瓦萨王朝
    "Imperio sueco", // 大国时代
    "Era de la Libertad y época gustaviana", // 自由与古斯塔夫时代
    "Reino constitucional", // 宪政王国时期
    "Dinamarca-Noruega", // 丹挪联合时期
    "Suecia-Noruega", // 瑞挪联合时期
    "Unión de Kalmar", // 卡尔马联盟时期
    "Monarquía absoluta", // 绝对君主制时期
    "Dominio sueco", // 瑞典统治时期
    "Gran Ducado de Finlandia", // 芬兰大公国时期
    "Reino Unido de los Países Bajos", // 尼德兰联合王国时期
    "Reino de Bélgica", // 比利时王国时期
    "Virreinato del Río de la Plata", // 拉普拉塔总督区时期
    "Independencia y guerras civiles", // 独立与内战时期
    "Formación del Estado", // 国家建设时期
    "Gobiernos civiles y militares", // 军政交替时期
    "Independencia y guerras", // 独立与战争时期
    "Época de Stroessner", // 斯特罗斯纳时期
    "República Bolivariana", // 玻利瓦尔共和国时期
    "Pueblos bantúes", // 班图诸部时期
    "Colonia neerlandesa del Cabo", // 荷兰开普殖民时期
    "Unión Sudafricana", // 南非联邦时期
    "Apartheid", // 种族隔离时期
    "Cólquida", // 科尔基斯时期
    "Reinos cristianos", // 基督教王国时期
    "Reino de Georgia", // 格鲁吉亚王国
    "Dominio mongol y división", // 蒙古统治与分裂时期
    "República Democrática de Georgia", // 格鲁吉亚民主共和国
    "Reino de Urartu", // 乌拉尔图王国
    "Antiguo reino de Armenia", // 亚美尼亚古王国时期
    "Partición extranjera", // 外族分治时期
    "Armenia bagrátida", // 巴格拉图尼王国
    "Dominio extranjero", // 外族统治时期
    "Albania del Cáucaso", // 高加索阿尔巴尼亚时期
    "Shirvansháhs", // 希尔万沙王朝
    "Safávidas y kanatos", // 萨法维与诸汗国时期
    "República Democrática de Azerbaiyán", // 阿塞拜疆民主共和国
    "Época de Kangju y kushana", // 康居与贵霜时期
    "Kaganato túrquico", // 突厥汗国时期
    "Época árabe y samánida", // 阿拉伯与萨曼时期
    "Época karajánida y corasmia", // 喀喇汗与花剌子模时期
    "Kanatos", // 诸汗国时期
    "Dominio ruso y soviético", // 俄罗斯与苏维埃统治时期
    "Época persa y parta", // 波斯与帕提亚时期
    "Época sasánida", // 萨珊时期
    "Dominio ruso", // 俄罗斯统治时期
    "Época saka", // 塞种时期
    "Kaganatos túrquicos", // 突厥诸汗国时期
    "Kanato kazajo", // 哈萨克汗国
    "Época wusun", // 乌孙时期
    "Dominio de Kokand", // 浩罕汗国统治时期
    "Imperio xiongnu", // 匈奴帝国
    "Xianbei y rouran", // 鲜卑与柔然时期
    "Túrquicos y uigures", // 突厥与回鹘时期
    "Tribus rivales", // 诸部割据时期
    "Imperio mongol", // 蒙古帝国
    "Yuan del Norte", // 北元时期
    "Dominio Qing", // 清朝统治时期
    "Independencia y República Popular", // 独立与人民共和国时期
    "Ducados croatas", // 克罗地亚诸公国时期
    "Reino de Croacia", // 克罗地亚王国
    "Croacia en unión con Hungría", // 克匈联合时期
    "Peonia y Macedonia", // 派奥尼亚与马其顿时期
    "Imperio búlgaro", // 保加利亚帝国时期
    "Dominio bizantino y serbio", // 拜占庭与塞尔维亚统治时期
    "Serbia y Yugoslavia", // 塞尔维亚与南斯拉夫时期
    "Gran Ducado de Lituania", // 立陶宛大公国
    "Ocupación y época soviética", // 占领与苏维埃时期
    "Livonia", // 利沃尼亚时期
    "Dominio polaco y sueco", // 波兰与瑞典统治时期
    "Dominio livonio y danés", // 利沃尼亚与丹麦统治时期
    "Reinos-ciudad griegos", // 希腊城邦王国时期
    "Lusiñán y Venecia", // 吕西尼昂与威尼斯时期
    "Sultanato de Johor", // 柔佛苏丹国时期
    "Banato y Reino de Bosnia", // 波斯尼亚公国与王国时期
    "Dominio austrohúngaro", // 奥匈帝国统治时期
    "Mancomunidad Islandesa", // 冰岛联邦时期
    "Dominio noruego y danés", // 挪威与丹麦统治时期
    "Principado de Zeta", // 泽塔公国时期
    "Dinastía Petrović-Njegoš", // 彼得罗维奇王朝
    "Bebé", // 婴儿
    "Primera infancia", // 幼儿
    "Estudiante", // 学生
    "Infancia", // 孩童
    "Campesino", // 农民
    "Obrero de fábrica", // 工厂工人
    "Albañil", // 建筑工
    "Vendedor ambulante", // 小摊贩
    "Dependiente", // 店员
    "Camarero", // 服务员
    "Oficinista", // 办公室职员
    "Vendedor", // 销售员
    "Conductor", // 司机
    "Repartidor de comida", // 外卖员
    "Mensajero", // 快递员
    "Conductor de VTC", // 网约车司机
    "Vigilante de seguridad", // 保安
    "Limpiador", // 清洁工
    "Empleado del hogar", // 家政工
    "Cuidador de niños", // 保姆
    "Mozo de almacén", // 仓库工人
    "Cajero", // 收银员
    "Cocinero", // 厨师
    "Docente", // 教师
    "Enfermero", // 护士
    "Agente de atención al cliente", // 客服
    "Técnico de mantenimiento", // 维修工
    "Electricista", // 电工
    "Fontanero", // 水管工
    "Barbero", // 理发师
    "Manicurista", // 美甲师
    "Sastre", // 裁缝
    "Pescador", // 渔民
    "Minero", // 矿工
    "Contable", // 会计
    "Programador", // 程序员
    "Diseñador", // 设计师
    "Médico", // 医生
    "Policía", // 警察
    "Soldado", // 士兵
    "Entrenador personal", // 健身教练
    "Streamer", // 主播
    "Recepcionista de gimnasio", // 健身房前台
    "Operario de mudanzas", // 搬家工人
    "Obrero de reformas", // 装修工
    "Vendedor de seguros", // 保险推销员
    "Farmacéutico", // 药剂师
    "Pastor nómada", // 牧民
    "Dependiente de tienda", // 售货员
    "Taxista", // 出租车司机
    "Obrero textil", // 纺织工
    "Estibador", // 装卸工
    "Mecanógrafo", // 打字员
    "Empleado de correos", // 邮递员
    "Ferroviario", // 铁路工人
    "Viajante de comercio", // 推销员
    "Leñador", // 伐木工
    "Soldador", // 焊工
    "Buhonero", // 小贩
    "Tractorista", // 拖拉机手
    "Empleado", // 职员
    "Telefonista", // 电话接线员
    "Herrero", // 铁匠
    "Carpintero", // 木匠
    "Criado", // 佣人
    "Lavandero", // 洗衣工
    "Zapatero", // 鞋匠
    "Aparcero", // 佃农
    "Trabajador portuario", // 码头工
    "Carretero", // 车夫
    "Conductor de rickshaw", // 人力车夫
    "Cartero", // 邮差
    "Recolector", // 采集者
    "Cazador", // 猎手
    "Recolector de miel", // 采蜜人
    "Guardián del fuego", // 火种照看者
    "Cestero", // 编篮人
    "Labrador", // 农人
    "Alfarero", // 陶工
    "Arquero artesano", // 制弓人
    "Tejedor", // 织户
    "Salinero", // 盐工
    "Carretero", // 赶车人
    "Mozo de molino", // 磨坊帮工
    "Pequeño agricultor", // 农户
    "Papelero", // 制纸人
    "Tejedor", // 织工
    "Porteador", // 挑夫
    "Vendedor de té", // 卖茶人
    "Mozo de botica", // 药铺帮工
    "Barquero", // 船工
    "Operario de taller", // 车间工人
    "Fruticultor", // 果农
    "Ceramista", // 制陶人
    "Mozo de tienda", // 店铺帮工
    "Pastor", // 牧人
    "Vendedor de especias", // 香料商贩
    "Lamparero", // 油灯匠
    "Aguador", // 挑水人
    "Dependiente de comercio", // 商店店员
    "Arrocero", // 稻农
    "Cestero", // 制篮人
    "Pescador", // 捕鱼人
    "Tintorero", // 染布工
    "Carpintero de ribera", // 船匠
    "Feriante", // 赶集小贩
    "Hilandero", // 纺纱人
    "Vendedor de flores", // 卖花人
    "Excavador de canales", // 修渠人
    "Mozo de posta", // 驿站帮工
    "Camellero", // 赶驼人
    "Panadero de pan plano", // 烘饼师
    "Mercader de feria", // 市集商贩
    "Cultivador de cocos", // 椰农
    "Labrador del Nilo", // 尼罗河农人
    "Tejedor de esteras", // 编席工
    "Panadero", // 面包师
    "Adobero", // 泥砖匠
    "Pastor de ovejas", // 牧羊人
    "Acarreador de grano", // 运粮人
    "Cultivador", // 耕作者
    "Olivicultor", // 橄榄农
    "Tejero", // 制瓦工
    "Marinero", // 船员
    "Ovejero", // 羊倌
    "Mozo de carga", // 搬运工
    "Molinero", // 磨坊工
    "Remendón", // 制鞋匠
    "Cultivador de maíz", // 玉米农
    "Cantero", // 石匠
    "Agricultor de terrazas", // 梯田农人
    "Cordelero", // 制绳人
    "Obrero especializado", // 技术工
    "Leñador", // 樵夫
    "Caficultor", // 咖啡农
    "Tejedor de alfombras", // 织毯工
    "Calderero", // 铜匠
    "Mozo de caravana", // 驼队帮工
    "Siervo", // 农奴
    "Cochero", // 马车夫
    "Curtidor", // 皮匠
    "Viticultor", // 葡萄农
    "Lanero", // 羊毛工
    "Trabajador de la caña", // 甘蔗工
    "Barquero", // 船夫
    "Mahout", // 象夫
    "Esterero", // 编席人
    "Constructor de canoas", // 独木舟匠
    "Hortelano", // 种植者
    "Jornalero", // 雇工
    "Pastor de cabras", // 放羊人
    "Ladrillero", // 砖瓦匠
    "Carnicero", // 屠夫
    "Carbonero", // 烧炭工
    "Sereno", // 守夜人
    "Ensalmador", // 接骨人
    "Marinero", // 水手
    "Impresor", // 印刷工
    "Tendero", // 小店店主
    "Comerciante", // 商人
    "Funcionario", // 公务员
    "Médico", // 医师
    "Investigador", // 研究人员
    "Periodista", // 记者
    "Editor", // 编辑
    "Creador de contenido", // 网络创作者
    "Deportista", // 运动员
    "Tendero", // 店主
    "Comerciante", // 商贩
    "Dueño de tienda", // 掌柜
    "Sanador", // 医者
    "Escriba", // 书吏
    "Artesano", // 手艺人
    "Copista", // 抄写员
    "Mercader ambulante", // 行商
    "Jugador de baloncesto", // 篮球运动员
    "Jugador de tenis de mesa", // 乒乓球运动员
    "Entrenador", // 教练
    "Jugador de esports", // 电竞选手
    "Ingeniero de algoritmos", // 算法工程师
    "Analista de datos", // 数据分析师
    "Ingeniero de seguridad", // 安全工程师
    "Ingeniero de sistemas", // 运维工程师
    "Ingeniero de chips", // 芯片工程师
    "Ingeniero electrónico", // 电子工程师
    "Instrumentista", // 乐手
    "Ilustrador", // 插画师
    "Director", // 导演
    "Fotógrafo", // 摄影师
    "Resistencia", // 耐力
    "Un don para mantenerse activo durante horas y seguir trabajando sin flaquear pese al cansancio.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Largas caminatas, labranza, carreras de fondo", // 跋涉、耕作、长跑
    "Potencia explosiva", // 爆发力
    "Un don para reunir en un instante la fuerza de todo el cuerpo y esprintar, saltar o lanzar.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Esprintar, saltar lejos, levantar cargas pesadas", // 短跑、跳远、搬起重物
    "Coordinación corporal", // 身体协调
    "Un don para mover brazos, piernas y tronco en armonía, con precisión y sin malgastar esfuerzo.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Gimnasia, escalada, pasos de baile", // 体操、攀爬、舞步
    "Reflejos", // 反应速度
    "Un don para reaccionar rápido ante sonidos, destellos o movimientos repentinos.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Atrapar pelotas, esquivar golpes, practicar esgrima", // 接球、躲闪、击剑
    "Coordinación ojo-mano", // 手眼协调
    "Un don para que las manos sigan con exactitud lo que ven los ojos, en trabajos finos o rápidos.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Tiro con arco, enhebrar agujas, golpear la pelota", // 射箭、穿针、击球
    "Razonamiento espacial", // 空间推理
    "Un don para imaginar la forma, la posición y el giro de los objetos.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Leer planos, montar piezas, interpretar el terreno", // 看图纸、拼装、认地形
    "Sentido numérico", // 数量直觉
    "Un don para calcular a ojo cantidades, tamaños y proporciones con acierto.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Estimar, llevar cuentas, repartir la comida", // 估算、记账、分配粮食
    "Memoria episódica", // 情景记忆
    "Un don para recordar con claridad las escenas vividas, su orden y sus detalles.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Relatar lo ocurrido, recordar caminos, testificar", // 复述经过、认路、作证
    "Aprendizaje de idiomas", // 语言习得
    "Un don para entender, aprender y usar nuevos idiomas con rapidez.", // 快速听懂、学会并运用新语言的天赋。
    "Estudiar idiomas, aprender dialectos, hacer de intérprete", // 学外语、学方言、做口译
    "Oído musical", // 音高辨识
    "Un don para distinguir y recordar la altura de los sonidos con precisión.", // 准确分辨和记住声音高低的天赋。
    "Afinar, cantar afinado, reconocer melodías", // 调音、唱准、辨认曲调
    "Sentido del ritmo", // 节奏感
    "Un don para sentir el compás y seguirlo con firmeza.", // 感知并稳稳跟上节拍与律动的天赋。
    "Tocar el tambor, bailar, entonar cantos de remo", // 击鼓、跳舞、划船号子
    "Reconocimiento de patrones", // 图案辨识
    "Un don para descubrir enseguida orden, formas y repeticiones en medio del caos.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Aprender a leer, resolver acertijos, interpretar cartas celestes", // 认字、解谜、看星图
    "Percepción emocional", // 情绪感知
    "Un don para leer los sentimientos ajenos en rostros, voces y gestos.", // 从表情、语气和举止中读出他人情绪的天赋。
    "Consolar, negociar, cuidar de los niños", // 安慰、谈判、照看孩子
    "Asociación creativa", // 创意联想
    "Un don para unir ideas que parecen inconexas y sacar de ellas otras nuevas.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "Inventar, contar chistes, diseñar motivos", // 发明、讲笑话、设计花样
    "Olfato fino", // 嗅觉辨别
    "Un don para distinguir olores sutiles y recordarlos.", // 分辨细微气味并记住它们的天赋。
    "Catar vinos, crear perfumes, reconocer hierbas", // 品酒、调香、辨认草药
    "Paladar fino", // 味觉辨别
    "Un don para notar las diferencias de sabor más sutiles en la comida.", // 尝出食物里细微味道差别的天赋。
    "Cocinar, catar té, sazonar", // 做菜、品茶、调味
    "Tacto fino", // 触觉分辨
    "Un don para distinguir texturas, temperaturas y pequeñas diferencias solo con el tacto.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Escoger telas, tomar el pulso, reparar relojes", // 挑布料、摸脉、修钟表
    "Percepción del color", // 色彩辨别
    "Un don para distinguir colores parecidos y los matices más leves.", // 分辨相近颜色与细微色差的天赋。
    "Teñir telas, combinar colores, pintar", // 染布、配色、作画
    "Sentido de la orientación", // 方向感
    "Un don para orientarse en lugares desconocidos y no perderse casi nunca.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Marchar, navegar, atravesar montes y bosques", // 行军、航行、穿越山林
    "Concentración", // 专注力
    "Un don para centrarse en una sola cosa durante mucho tiempo sin distraerse.", // 长时间集中心思于一件事而不分神的天赋。
    "Leer, bordar, hacer cálculos", // 读书、刺绣、演算
    "Dedos ágiles", // 手指灵活
    "Un don para mover los dedos con rapidez y precisión en trabajos delicados.", // 手指动作又快又准、能做精细活的天赋。
    "Tocar un instrumento, tejer, mecanografiar", // 弹琴、编织、打字
    "Localización de sonidos", // 听觉定位
    "Un don para saber de dónde viene un sonido y a qué distancia está.", // 凭声音判断来源方向和远近的天赋。
    "Cazar, caminar de noche, reconocer pasos", // 打猎、夜行、辨认脚步
    "Búsqueda visual", // 视觉搜索
    "Un don para encontrar rápido un objetivo en una escena recargada.", // 在复杂画面中迅速找到目标的天赋。
    "Encontrar cosas, montar guardia, corregir textos", // 找东西、放哨、校对
    "Imitación de movimientos", // 运动模仿
    "Un don para aprender los movimientos de otra persona con verlos una sola vez.", // 看一遍就能学会别人动作的天赋。
    "Aprender bailes, artes marciales y oficios", // 学舞、学拳、学手艺
    "Cocina", // 厨艺
    "Combinar ingredientes, fuego y condimentos para lograr un buen plato.", // 把不同食材、火候和调味组合成一道好菜。
    "Conservación de alimentos", // 食物保存
    "Secar, ahumar y salar la comida para que dure más.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Fermentación", // 发酵
    "Dominar el momento y la medida justos para fermentar vino, salsas, vinagre y masa.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Repostería", // 烘焙
    "Controlar la temperatura del horno y los tiempos para hornear pan y pasteles.", // 把握炉温和时间烤出面包与糕饼。
    "Conocimiento de plantas", // 植物辨识
    "Distinguir las plantas comestibles, las venenosas y las medicinales.", // 认出可食、有毒和可入药的植物。
    "Rastreo", // 追踪
    "Seguir a los animales por sus huellas, excrementos y ramas rotas.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Pesca con caña", // 垂钓
    "Leer el agua, elegir el cebo y sacar el pez.", // 看准鱼情、选好饵料把鱼钓上来。
    "Búsqueda de agua", // 野外寻水
    "Encontrar agua limpia en plena naturaleza.", // 在荒野中找到干净的水源。
    "Encender fuego", // 生火
    "Encender una hoguera y mantenerla viva incluso con viento y lluvia.", // 在风雨中也能生起并守住一堆火。
    "Labranza", // 耕作
    "Preparar la tierra, sembrar, escardar y cosechar según las estaciones.", // 按节令整地、播种、除草和收获。
    "Riego", // 灌溉
    "Abrir acequias para que los campos reciban agua a tiempo.", // 开渠引水，让田地按时得到水。
    "Ganadería", // 畜牧
    "Pastorear, cuidar y criar ganado.", // 放养、照看和繁育牲畜。
    "Jardinería", // 园艺
    "Cultivar árboles frutales, hortalizas y flores.", // 栽培果树、蔬菜和花卉。
    "Adiestramiento de animales", // 动物训练
    "Enseñar a caballos, perros y halcones a obedecer órdenes.", // 让马、狗和鹰听懂指令。
    "Elaboración de sal", // 制盐
    "Obtener sal del mar, de lagos salados o de pozos de salmuera, por cocción o al sol.", // 从海水、盐湖或盐井中熬晒出盐。
    "Fabricación de herramientas", // 制器
    "Hacer herramientas prácticas de piedra, hueso y madera.", // 用石、骨和木做成顺手的工具。
    "Talla", // 雕刻
    "Tallar figuras y motivos en madera, piedra y hueso.", // 在木、石和骨上刻出形象与花纹。
    "Trabajo del cuero", // 皮革加工
    "Curtir pieles hasta convertirlas en cuero suave y duradero.", // 把兽皮鞣制成柔软耐用的皮革。
    "Cestería", // 编织
    "Trenzar cestas y esteras de ratán, hierba y cáñamo.", // 用藤、草和麻编成篮筐和席子。
    "Costura", // 缝纫
    "Cortar pieles o telas y coser prendas que sienten bien.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Tintorería", // 染色
    "Teñir fibras, cueros y telas con colores firmes usando plantas y minerales.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Alfarería", // 制陶
    "Dar forma al barro, retocarlo y cocer piezas resistentes.", // 把陶土塑成坯、修整后烧成结实的陶器。
    "Tejeduría", // 纺织
    "Tejer hilo en el telar hasta lograr una tela uniforme.", // 在织机上把纱线织成平整的布。
    "Bordado", // 刺绣
    "Bordar motivos delicados en la tela con aguja e hilo.", // 用针线在布上绣出细致的图案。
    "Hilado", // 纺纱
    "Hilar algodón, cáñamo y lana en un hilo uniforme.", // 把棉、麻和毛捻成均匀的纱线。
    "Metalistería", // 金属加工
    "Fundir, colar y pulir objetos de metal.", // 熔炼、浇铸和打磨金属器物。
    "Joyería", // 首饰制作
    "Crear adornos finos con oro, plata y piedras preciosas.", // 用金银和宝石做出精巧的饰物。
    "Vidriería", // 玻璃工艺
    "Fundir vidrio y darle forma de cuentas, vasijas y adornos.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Forja", // 锻造
    "Forjar el hierro entre el fuego y el yunque para hacer cuchillas y aperos.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Fabricación de papel", // 造纸
    "Hacer papel con corteza, restos de cáñamo y bambú.", // 用树皮、麻头和竹子抄造纸张。
    "Montaje de obras", // 装裱
    "Montar pinturas y caligrafías en rollos o álbumes lisos y duraderos.", // 把书画托裱成平整耐久的卷轴或册页。
    "Impresión", // 印刷
    "Imprimir textos e imágenes en papel con planchas de madera grabada.", // 用雕版把文字和图画印到纸上。
    "Carpintería", // 木工
    "Cortar, desbastar, raspar y escoplear la madera para hacer utensilios y armazones.", // 砍、削、刮、凿，把木料做成器具和构架。
    "Construcción naval", // 造船
    "Diseñar y construir barcos capaces de aguantar el viento y el oleaje.", // 设计并建造经得起风浪的船只。
    "Remo", // 划船
    "Remar acompasado para que la barca avance rápida y estable.", // 协调用桨，让船又快又稳。
    "Construcción de refugios", // 野外搭建
    "Levantar un refugio contra el viento y la lluvia con lo que haya a mano.", // 就地取材搭起遮风挡雨的住处。
    "Orientación en el camino", // 辨路
    "Encontrar el camino por la forma de los montes, el curso del agua y la sombra del sol.", // 凭山形、水流和日影认出道路。
    "Escalada", // 攀登
    "Subir y bajar con seguridad por paredes de roca y pendientes.", // 在岩壁和陡坡上安全上下。
    "Natación", // 游泳
    "Nadar lejos y bien.", // 在水中持久而有效地游动。
    "Construcción", // 营造
    "Proyectar y levantar casas, murallas y palacios.", // 规划并建起房屋、城墙与殿堂。
    "Construcción de caminos", // 道路施工
    "Construir caminos lisos, duraderos y con buen drenaje.", // 修筑平整耐用、排水良好的道路。
    "Navegación de altura", // 航海
    "Navegar lejos dominando el viento, las olas y las corrientes.", // 驾船远行，应对风浪与海流。
    "Navegación", // 导航
    "Trazar el rumbo con las estrellas, el viento, las corrientes y los instrumentos de a bordo.", // 凭星辰、风向、海流和手头的仪器定出航向。
    "Equitación", // 驾驭
    "Manejar caballos y carros, controlando la velocidad y la dirección.", // 驾驶马匹和车辆，控制速度与方向。
    "Cartografía", // 制图
    "Dibujar con precisión montañas, ríos, caminos y pueblos en un mapa.", // 把山川、道路和城镇准确画成地图。
    "Canto", // 歌唱
    "Cantar una melodía con afinación y emoción.", // 用嗓音准确而动人地唱出曲调。
    "Danza", // 舞蹈
    "Expresar sentimientos e historias con el cuerpo al son de la música.", // 用身体随音乐表达情绪与故事。
    "Contar historias", // 讲故事
    "Contar algo de manera que todos queden pendientes de cada palabra.", // 把一件事讲得引人入胜。
    "Percusión", // 打击乐
    "Tocar ritmos potentes sobre madera, piedra, hueso o parche de tambor.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
    "Pintura", // 绘画
    "Plasmar con líneas y colores lo que uno ve e imagina.", // 用线条和颜色画出所见所想。
    "Diseño decorativo", // 装饰设计
    "Diseñar motivos para objetos, ropa y casas.", // 为器物、衣物和房屋设计纹样。
    "Interpretación musical", // 乐器演奏
    "Tocar con soltura uno o varios instrumentos.", // 熟练演奏一种或多种乐器。
    "Composición", // 作曲
    "Escribir música bien construida y original.", // 写出有结构、有新意的乐曲。
    "Poesía", // 诗歌
    "Escribir versos con un lenguaje conciso y rítmico.", // 用凝练而有韵律的语言写诗。
    "Caligrafía", // 书法
    "Escribir con pincel trazos con estilo y carácter.", // 用笔写出有风格、有筋骨的字。
    "Escritura", // 写作
    "Convertir las ideas en textos o historias claros y ordenados.", // 把想法条理清楚地写成文章或故事。
    "Dirigir a actores y escenas para llevar una historia al escenario.", // 调度演员和场面，把故事搬上舞台。
    "Traducción", // 翻译
    "Trasladar con fidelidad el sentido de un idioma a otro.", // 把一种语言的意思准确转成另一种语言。
    "Cuidados", // 照护
    "Atender las necesidades diarias de ancianos, niños y enfermos.", // 照顾老人、孩子和病人的日常起居。
    "Enfermería", // 护理
    "Vendar heridas y cuidar a los enfermos mientras dura su mal.", // 包扎伤口，看护病人度过病痛。
    "Remiendos", // 修补
    "Arreglar ropa gastada, herramientas rotas y casas dañadas.", // 修好破损的衣物、器具和房屋。
    "Enseñanza", // 教学
    "Explicar con claridad conocimientos y oficios y transmitirlos a otros.", // 把知识和手艺讲明白、教会别人。
    "Negociación", // 协商
    "Encontrar en un desacuerdo una salida que ambas partes acepten.", // 在分歧中找到双方都能接受的办法。
    "Mediación", // 纠纷调解
    "Interceder entre dos partes enfrentadas y llevarlas a un acuerdo.", // 居中调停，让争执的双方和解。
    "Gestión de suministros", // 物资管理
    "Contar, repartir y custodiar víveres y suministros.", // 清点、分配和保管粮食与物资。
    "Comercio", // 交易
    "Sopesar el valor de las mercancías y cerrar un trato.", // 比较货物的价值，谈成一笔买卖。
    "Almacenaje", // 仓储
    "Llevar un almacén para que la mercancía esté seca, libre de plagas y fácil de encontrar.", // 安排仓库，让货物防潮防虫、取用有序。
    "Llevar y cuadrar las cuentas de ingresos y gastos.", // 记账、算账并核对收支。
    "Aritmética", // 算术
    "Sumar, restar, multiplicar, dividir y calcular proporciones con soltura.", // 熟练进行加减乘除和比例运算。
    "Geometría", // 几何
    "Calcular áreas, volúmenes y ángulos.", // 计算面积、体积和角度。
    "Elaboración de calendarios", // 历法
    "Calcular las estaciones, las fases de la luna y los años.", // 推算节气、月相和年份。
    "Astronomía", // 天文观测
    "Observar y registrar el movimiento del sol, la luna y las estrellas.", // 观察并记录日月星辰的运行。
    "Archivística", // 文献整理
    "Cotejar, catalogar y conservar libros y documentos.", // 校勘、分类和保存书籍档案。
    "Herboristería", // 草药辨识
    "Conocer las propiedades y los usos de las hierbas medicinales.", // 认识药草的性味与用法。
    "Diseño de experimentos", // 实验设计
    "Diseñar experimentos repetibles para poner a prueba las ideas.", // 设计可重复的实验来检验想法。
    "Medición", // 测量
    "Medir con precisión longitudes, pesos y tiempos con instrumentos.", // 用仪器准确测定长度、重量和时间。
    "Reparación de máquinas", // 机械维修
    "Desmontar máquinas, localizar la avería y repararla.", // 拆装、诊断并修好机器。
    "Fotografía", // 摄影
    "Encuadrar, exponer y revelar fotografías.", // 用相机构图、曝光并冲洗照片。
    "Gestión del tráfico", // 交通调度
    "Organizar horarios y rutas de vehículos y trenes.", // 安排车辆和列车的班次与路线。
    "Reparación eléctrica", // 电路维修
    "Localizar y reparar averías en cableados y aparatos eléctricos.", // 查找并排除电线和电器的故障。
    "Conducción", // 驾驶
    "Conducir un coche con seguridad en cualquier carretera.", // 在各种路况下安全驾驶汽车。
    "Grabación de sonido", // 录音
    "Grabar el sonido con claridad y conservarlo.", // 把声音清楚地录下并保存。
    "Montaje audiovisual", // 剪辑
    "Montar película o vídeo hasta lograr una obra coherente.", // 把胶片或录像剪接成连贯的作品。
    "Pilotaje", // 飞行
    "Despegar, volar y aterrizar un avión.", // 驾驶飞机起飞、巡航和降落。
    "Diagnóstico por imagen", // 影像诊断
    "Detectar enfermedades en radiografías y escáneres.", // 从透视和造影影像中看出病变。
    "Programación", // 编程
    "Hacer que los ordenadores cumplan tareas mediante lenguajes de programación.", // 用程序语言让计算机完成任务。
    "Análisis de datos", // 数据分析
    "Sacar conclusiones fiables de grandes cantidades de datos.", // 从大量数据里整理出可靠的结论。
    "Diseño electrónico", // 电子设计
    "Diseñar placas de circuito y dispositivos electrónicos.", // 设计电路板和电子装置。
    "Modelado 3D", // 建模
    "Construir modelos tridimensionales en el ordenador.", // 在计算机里搭出立体模型。
    "Diseño de juegos", // 游戏设计
    "Diseñar reglas de juego divertidas y equilibradas.", // 设计有趣又平衡的游戏规则。
    "Talla de piedra", // 石器制作
    "Golpear y retocar la piedra para hacer cuchillos, hachas y puntas de flecha.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Copia de textos", // 抄写
    "Copiar documentos y clásicos con exactitud, trazo a trazo.", // 一笔一画准确誊写文书和典籍。
    "Navegación a vela", // 帆船操控
    "Ajustar las velas para que el viento empuje el barco.", // 调整风帆，让船借风而行。
    "Fabricación de armaduras de cuero", // 皮甲制作
    "Coser capas de cuero hasta formar una armadura protectora.", // 用多层皮革缝制护身的铠甲。
    "Tiro con arco", // 弓术
    "Tensar el arco, apuntar y acertar en un blanco lejano.", // 拉弓瞄准，远距离射中目标。
    "Lucha", // 摔跤
    "Derribar al rival con fuerza y técnica.", // 用力量和技巧把对手摔倒。
    "Artes marciales", // 武术
    "Lucha tradicional con puños, piernas y armas.", // 以拳脚和兵器攻防的传统功夫。
    "Composición tipográfica", // 活字排版
    "Escoger y componer tipos para preparar las planchas de impresión de un manuscrito.", // 拣字排版，把书稿排成印版。
    "Manejo de máquinas de vapor", // 蒸汽机操作
    "Vigilar la caldera y los cilindros para que la máquina de vapor funcione sin problemas.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "Reportaje periodístico", // 新闻采访
    "Encontrar fuentes, hacer las preguntas adecuadas y verificar los hechos.", // 找到消息来源，问出并核实事实。
    "Diseño gráfico", // 平面设计
    "Diseñar carteles y maquetas con texto e imágenes.", // 用文字和图形设计海报与版面。
    "Interpretación ante la cámara", // 电影表演
    "Actuar con naturalidad y credibilidad frente a la cámara.", // 在镜头前自然可信地表演。
    "Dirección de fotografía", // 电影摄影
    "Componer imágenes con objetivos, luz y movimientos de cámara.", // 运用镜头、光线和运动拍出画面。
    "Mecánica del automóvil", // 汽车维修
    "Revisar y reparar motores y chasis de coches.", // 检查和修理汽车的发动机与底盘。
    "Gestión de la cadena de suministro", // 供应链管理
    "Mantener bien encajadas las compras, la producción y el transporte.", // 让采购、生产和运输环环相扣。
    "Locución de radio", // 广播主持
    "Presentar un programa y cautivar a los oyentes con la voz.", // 用声音主持节目、吸引听众。
    "Diseño industrial", // 工业设计
    "Hacer que los productos industriales sean prácticos y bonitos.", // 让工业产品好用又好看。
    "Navegación aérea", // 飞行导航
    "Situar y guiar un avión con instrumentos y radio.", // 用仪表和无线电为飞机定位导航。
    "Preparación deportiva", // 运动训练
    "Planificar y dirigir el entrenamiento de los deportistas.", // 为运动员制定并执行训练计划。
    "Fútbol", // 足球
    "Habilidad para controlar el balón, pasar y chutar.", // 控球、传球和射门的本领。
    "Boxeo", // 拳击
    "Ganar combates con juego de pies, golpes y defensa.", // 以步法、拳法和防守赢下拳赛。
    "Baloncesto", // 篮球
    "Habilidad para botar, pasar y tirar a canasta.", // 运球、传球和投篮的本领。
    "Tenis de mesa", // 乒乓球
    "Ganar cada punto con efecto, velocidad y colocación.", // 以旋转、速度和落点赢下每一分。
    "Gestión de la calidad", // 质量管理
    "Mantener estable la calidad del producto con normas e inspecciones.", // 用标准和检验让产品质量稳定。
    "Automatización", // 自动化
    "Hacer que las máquinas funcionen solas siguiendo un programa.", // 让机器按设定的程序自己运转。
    "Arquitectura de software", // 软件架构
    "Planificar la estructura y el reparto de tareas de un gran programa.", // 规划大型软件的结构和分工。
    "Gráficos por ordenador", // 计算机图形
    "Generar y procesar imágenes por ordenador.", // 用计算机生成和处理图像。
    "Diseño de chips", // 芯片设计
    "Diseñar la lógica y el trazado de los circuitos integrados.", // 设计集成电路的逻辑与版图。
    "Audio digital", // 数字音频
    "Grabar, editar y mezclar sonido en el ordenador.", // 用计算机录制、编辑和混合声音。
    "Diseño de producto", // 产品设计
    "Definir y pulir productos a partir de lo que necesitan sus usuarios.", // 从使用者的需要出发定义并打磨产品。
    "Investigación de usuarios", // 用户研究
    "Observar y entrevistar a los usuarios para descubrir lo que de verdad necesitan.", // 观察和访谈使用者，找出真正的需要。
    "Desarrollo web", // 网页开发
    "Crear y mantener sitios web.", // 搭建和维护网站。
    "Administración de redes", // 网络管理
    "Configurar y mantener redes informáticas.", // 配置并维护计算机网络。
    "Pintura digital", // 数字绘画
    "Pintar con tableta gráfica y programas de dibujo.", // 用数位板和软件作画。
    "Seguridad informática", // 信息安全
    "Descubrir vulnerabilidades y proteger sistemas y datos.", // 发现漏洞，保护系统和数据。
    "Diseño de interacción", // 交互设计
    "Diseñar un manejo fluido entre las personas y las interfaces.", // 设计人与界面之间顺畅的操作。
    "Efectos visuales", // 数字特效
    "Crear efectos digitales para cine y vídeo.", // 为影像制作计算机特效。
    "Esports", // 电子竞技
    "Competir y ganar en torneos de videojuegos.", // 在电子游戏比赛中竞技取胜。
    "Cortometrajes", // 短片制作
    "Rodar y montar obras audiovisuales breves.", // 拍摄并剪辑短小的影像作品。
    "Gestión de comunidades", // 网络运营
    "Planificar contenidos y eventos para llevar una comunidad en línea.", // 策划内容和活动，经营网上社区。
    "Visualización de datos", // 数据可视化
    "Convertir los datos en gráficos claros y fáciles de entender.", // 把数据画成清楚易懂的图表。
    "Desarrollo móvil", // 移动开发
    "Crear aplicaciones para móviles.", // 为手机开发应用程序。
    "Pilotaje de drones", // 无人机操控
    "Volar drones con estabilidad y grabar desde el aire.", // 操纵无人机稳定飞行和航拍。
    "Operaciones en la nube", // 云平台运维
    "Desplegar y mantener servicios en la nube.", // 部署和维护云端服务。
    "Creación de vídeos cortos", // 短视频创作
    "Idear, grabar y montar vídeos cortos.", // 策划、拍摄并剪辑短视频。
    "Retransmisión en directo", // 直播主持
    "Interactuar con los espectadores en una retransmisión en directo.", // 在网络直播中与观众互动。
    "Aprendizaje automático", // 机器学习
    "Entrenar modelos para que aprendan patrones a partir de datos.", // 训练模型从数据中学会规律。
    "Realidad aumentada", // 增强现实
    "Superponer imágenes virtuales al mundo real.", // 把虚拟画面叠加到真实场景中。
    "Fuerza de agarre", // 握力
    "Un agarre especialmente fuerte y duradero.", // 手部抓握与持续发力特别强。
    "Equilibrio", // 平衡感
    "Mantenerse firme en sitios estrechos, en las alturas y sobre suelos que se balancean.", // 在窄处、高处和摇晃中也能站稳。
    "Resistencia al frío", // 耐寒
    "Conservar el calor y moverse con soltura en pleno frío.", // 在寒冷中仍能保持体温和行动。
    "Resistencia a la sed", // 耐渴
    "Aguantar mucho tiempo sin agua.", // 缺水时也能坚持较长时间。
    "Capacidad de curación", // 愈合力
    "Recuperarse de heridas y del cansancio más rápido que la mayoría.", // 伤口和疲劳恢复得比常人快。
    "Visión nocturna", // 夜视
    "Ver con claridad en la penumbra.", // 在昏暗中也能看清东西。
    "Oído agudo", // 敏锐听力
    "Oír sonidos muy débiles y lejanos.", // 能听见很轻、很远的声音。
    "Puntería", // 投掷准度
    "Lanzar lejos y con precisión.", // 投出的东西又远又准。
    "Capacidad de salto", // 弹跳力
    "Saltar alto y caer con firmeza.", // 起跳高、落地稳。
    "Soltura en el agua", // 水性
    "Sentirse como pez en el agua, con calma y soltura.", // 天生亲水，在水里放松自如。
    "Resistencia al dolor", // 耐痛
    "Mantener la calma ante el dolor.", // 面对疼痛仍能保持镇定。
    "Buena digestión", // 消化力
    "Digerir sin problemas cereales bastos y comida tosca.", // 粗食杂粮也能很好地消化吸收。
    "Pulso firme", // 手稳
    "Manos que apenas tiemblan en los trabajos delicados.", // 做精细动作时双手几乎不抖。
    "Energía matutina", // 晨间精力
    "Despertar con la energía a tope.", // 一早醒来就精神饱满。
    "Cálculo mental", // 心算
    "Hacer cuentas rápidamente sin papel ni lápiz.", // 不用纸笔就能快速算出结果。
    "Razonamiento lógico", // 逻辑推理
    "Razonar paso a paso hasta conclusiones rigurosas.", // 能一步步推出严密的结论。
    "Pensamiento abstracto", // 抽象思维
    "Extraer conceptos generales de las cosas concretas.", // 善于从具体事物中提炼概念。
    "Capacidad de analogía", // 类比能力
    "Ver cómo una cosa explica otra.", // 善于从一件事看出另一件事的道理。
    "Curiosidad", // 好奇心
    "Querer siempre llegar al fondo de lo nuevo.", // 对新事物总想弄个明白。
    "Memoria de trabajo", // 工作记忆
    "Retener y manejar varias cosas a la vez en la cabeza.", // 能在脑中同时记住并处理好几件事。
    "Memoria a largo plazo", // 长期记忆
    "No olvidar durante años lo aprendido.", // 学过的东西多年不忘。
    "Memoria para las caras", // 面孔记忆
    "Reconocer a cualquiera que haya visto una sola vez.", // 见过一面的人就能认出来。
    "Memoria para los nombres", // 名字记忆
    "Recordar un nombre tras oírlo una sola vez.", // 听过一次的名字就能记住。
    "Memoria para los números", // 数字记忆
    "Recordar largas series de números con oírlas una vez.", // 长串数字过耳不忘。
    "Sentido del tiempo", // 时间感
    "Calcular la hora con acierto sin mirar el reloj.", // 不看钟表也能估准时间。
    "Cálculo de distancias", // 估距
    "Calcular distancias a ojo casi siempre con acierto.", // 目测距离八九不离十。
    "Cálculo de pesos", // 估重
    "Saber cuánto pesa algo con solo levantarlo.", // 手一掂就知道轻重。
    "Previsión", // 预判
    "Ver pronto hacia dónde van las cosas.", // 能提前看出事情的走向。
    "Estrategia", // 谋略
    "Planificar bien y pensar varias jugadas por delante.", // 善于筹划，能想到几步之后。
    "Aprendizaje de reglas", // 规律学习
    "Descubrir enseguida la regla que hay detrás de lo que se repite.", // 很快从重复中摸出规律。
    "Instinto gramatical", // 语法感
    "Una intuición aguda para la estructura de las frases.", // 对句子的结构有敏锐的直觉。
    "Imitación de acentos", // 口音模仿
    "Imitar a la perfección los acentos de cualquier lugar.", // 能惟妙惟肖地模仿各地口音。
    "Vocabulario", // 词汇量
    "Conocer y usar una cantidad extraordinaria de palabras.", // 认识和会用的词语特别多。
    "Imaginación", // 想象力
    "Imaginar escenas que nunca ha visto.", // 能在脑中构想出从未见过的景象。
    "Sentido estético", // 审美力
    "Un ojo fino para la belleza y la armonía.", // 对美与和谐有敏锐的判断。
    "Memoria del color", // 色彩记忆
    "Recordar con exactitud los colores vistos.", // 见过的颜色能准确记住。
    "Memoria de las formas", // 形状记忆
    "Recordar con exactitud las formas vistas y dibujarlas de memoria.", // 见过的形状能准确记住并画出来。
    "Memoria espacial", // 空间记忆
    "Recordar la disposición de cualquier lugar visitado una sola vez.", // 走过一次的地方就记得布局。
    "Percepción del timbre", // 音色辨别
    "Distinguir instrumentos y voces por su timbre.", // 能分辨不同乐器和嗓音的音色。
    "Sentido de la armonía", // 和声感
    "Una sensibilidad aguda para los acordes y el encaje de las voces.", // 对和弦与声部的配合有敏锐的感觉。
    "Paciencia", // 耐心
    "Esperar y repetir con calma.", // 能平静地等待和重复。
    "Perseverancia", // 毅力
    "Llegar hasta el final pese a los reveses.", // 遇到挫折也坚持到底。
    "Serenidad", // 冷静
    "Mantener la cabeza fría en los momentos críticos.", // 危急时刻也能沉着应对。
    "Valor", // 胆量
    "Atreverse a afrontar el peligro y lo desconocido.", // 敢于面对危险和未知。
    "Optimismo", // 乐观
    "Ver esperanza incluso en la adversidad.", // 身处逆境也能看到希望。
    "Sentido del humor", // 幽默感
    "Encontrar y crear la gracia de las cosas.", // 善于发现和制造有趣之处。
    "Empatía", // 同理心
    "Ponerse en el lugar de los demás y sentir lo que sienten.", // 能设身处地体会他人的感受。
    "Persuasión", // 说服力
    "Conseguir que los demás acepten sus ideas.", // 能让别人接受自己的看法。
    "Elocuencia", // 口才
    "Hablar con fluidez, viveza y orden.", // 说话流利生动、有条有理。
    "Liderazgo", // 领导力
    "Unir a la gente y guiarla hacia delante.", // 能凝聚众人并带领他们前进。
    "Trabajo en equipo", // 合作性
    "Colaborar bien con los demás para sacar las cosas adelante.", // 善于与他人配合把事情做成。
    "Carisma", // 感染力
    "Contagiar su ánimo y su entusiasmo a quienes le rodean.", // 情绪和热情能感染身边的人。
    "Autodisciplina", // 自律
    "Ceñirse a un plan sin que nadie le obligue.", // 能约束自己按计划行事。
    "Competitividad", // 好胜心
    "Querer siempre hacerlo mejor que los demás.", // 总想比别人做得更好。
    "Adaptabilidad", // 适应力
    "Adaptarse enseguida a un entorno nuevo.", // 到了新环境很快就能适应。
    "Resiliencia", // 抗压力
    "Rendir bien bajo una gran presión.", // 在重压之下仍能正常发挥。
    "Atención al detalle", // 细心
    "No dejar pasar ni el más pequeño error.", // 不放过细小的差错。
    "Sentido del orden", // 条理性
    "Hacer las cosas con orden y por pasos bien claros.", // 做事井井有条、先后分明。
    "Espero ponerme bien pronto", // 希望身体早点好
    "Ojalá se me pase pronto esta enfermedad", // 希望病快点好起来
    "Solo quiero que deje de dolerme", // 想不再疼了
    "Ojalá pueda levantarme de la cama y caminar", // 希望能下床走路
    "Espero que mi herida sane pronto", // 希望伤口早点长好
    "Ojalá pueda pagarme las medicinas", // 希望能买得起药
    "Ojalá haya dinero para un médico cuando enferme alguien de mi familia", // 希望家里人病了能有钱看
    "Quiero encontrar un buen médico", // 想找个好大夫
    "Ojalá alguien me cuide cuando enferme", // 希望病了有人照顾
    "Quiero estar siempre al lado de mi familia", // 想一直陪在家人身边
    "Ojalá mi familia nunca tenga que separarse", // 希望一家人别分开
    "Quiero estar con la persona que amo", // 想和心上人在一起
    "Ojalá vuelvan pronto los que se marcharon", // 希望出门的人早点回来
    "Espero que todos en casa estén a salvo", // 希望家里人都平平安安
    "Espero que los niños crezcan sanos", // 希望孩子们健康长大
    "Ojalá mis padres sigan fuertes", // 希望爹娘身体硬朗
    "Ojalá no llegue a mi familia ninguna enfermedad ni desgracia", // 希望家里人没病没灾
    "Ojalá viva un poco más", // 希望能活得久一点
    "Quiero vivir unos cuantos años más", // 想多活几年
    "Ojalá llegue a los cien años", // 希望能活到一百岁
    "Quiero ver qué traen los días que vienen", // 想看看以后的日子
    "Ojalá pueda comer hasta saciarme todos los días", // 希望每天都能吃饱
    "Quiero una comida con carne", // 想吃一顿肉
    "Ojalá este año no haya hambruna", // 希望今年不闹饥荒
    "Quiero un trozo de pastel dulce", // 想吃一块甜饼
    "Espero que el grano nos dure hasta la primavera", // 希望家里的粮够吃到开春
    "Ojalá tenga un sitio a resguardo del viento y la lluvia", // 希望有个遮风挡雨的地方
    "Quiero vivir en una casa sin goteras", // 想住进不漏雨的屋子
    "Ojalá este invierno sea un poco más templado", // 希望冬天能暖和一点
    "Quiero una casa propia", // 想有一间自己的房子
    "Ojalá encuentre dónde dormir esta noche", // 希望今晚能找到睡觉的地方
    "Quiero ver el mundo de ahí fuera", // 想看看外面的世界
    "Quiero saber qué me depara el futuro", // 想知道以后会怎么样
    "Quiero viajar muy lejos", // 想去远方看看
    "Ojalá pueda ver el mar", // 希望能看到大海
    "Quiero ver qué hay más allá de las montañas", // 想看看山外面有什么
    "Ojalá pueda ganar un poco más", // 希望能多挣点钱
    "Quiero ahorrar algo de dinero", // 想攒下一笔钱
    "Ojalá me suban un poco el jornal", // 希望工钱能涨一点
    "Quiero dejar de deber dinero", // 想不再欠别人的钱
    "Quiero dominar bien mi trabajo", // 想把手里的活做熟
    "Quiero aprender bien un oficio", // 想学好一门手艺
    "Ojalá pueda afinar un poco más mi oficio", // 希望手艺能再精一点
    "Quiero ser un buen artesano", // 想当个好工匠
    "Ojalá fuera un poco más fuerte", // 希望自己力气再大一点
    "Quiero hacerme más fuerte", // 想变得更强壮
    "Ojalá pueda con todo este trabajo", // 希望能扛得动这些活
    "No quiero que nadie vuelva a abusar de mí", // 想不再被人欺负
    "Quiero volver a casa", // 想回家
    "Ojalá pueda ver mi tierra una vez más", // 希望能再回故乡看一眼
    "Quiero probar otra vez la comida de casa", // 想再吃一口家里做的饭
    "Quiero volver al lugar donde viví en mi infancia", // 想回到小时候住的地方
    "Quiero aprender a escribir mi nombre", // 想学会写自己的名字
    "Quiero aprender unas cuantas letras más", // 想多认几个字
    "Quiero aprender algo nuevo", // 想学点新东西
    "Ojalá alguien me enseñe un oficio", // 希望能有人教我本事
    "Quiero que mi familia esté orgullosa de mí", // 想让家里人为我高兴
    "Ojalá la gente me tenga en buena estima", // 希望大家能看得起我
    "Quiero que mi maestro me elogie", // 想得到师父的夸奖
    "Ojalá la gente recuerde mi nombre", // 希望别人记住我的名字
    "Quiero vivir en paz", // 想安安静静地过日子
    "Ojalá tenga un poco de paz", // 希望能清静一点
    "Quiero descansar como es debido", // 想好好歇一歇
    "Ojalá nadie venga a molestarme", // 希望没人来打扰
    "Quiero hacerme mayor pronto", // 想快些长成大人
    "Ojalá crezca pronto", // 希望自己快点长高
    "Quiero trabajar como los mayores", // 想像大人一样干活
    "Quiero tomar pronto mis propias decisiones", // 想早点自己做主
    "Quiero oír un cuento más", // 想再听一个故事
    "Quiero salir a jugar", // 想出去玩
    "Ojalá no llueva mañana", // 希望明天不下雨
    "Quiero un juguete nuevo", // 想要一个新玩意儿
    "Ojalá pueda comer hasta hartarme", // 希望能吃饱饭
    "Ojalá todos en casa tengan suficiente para comer", // 希望家里人都能吃饱饭
    "Ojalá mañana también haya comida", // 希望明天也有饭吃
    "Quiero una buena comida caliente", // 想好好吃一顿热饭
    "Ojalá haga fortuna", // 希望能赚大钱
    "Quiero ahorrar lo suficiente para que mi familia viva mejor", // 想攒够钱，让家里人过得好一点
    "Ojalá no vuelva a faltarme el dinero", // 希望手头别再缺钱
    "Quiero saldar mis deudas", // 想还清欠的钱
    "Espero que mi enfermedad mejore pronto", // 希望自己的病能早点好
    "Ojalá pueda pagar un médico cuando enferme", // 希望生病时看得起病
    "Ojalá recupere la salud", // 希望身体能好起来
    "Ojalá la próxima vez que enferme pueda pagar las medicinas", // 希望下次生病也买得起药
    "Quiero estar siempre con la persona que amo", // 想一直和爱人在一起
    "Ojalá mis padres vivan muchos años", // 希望父母长命百岁
    "Ojalá ninguno de mis hijos muera antes que yo", // 希望孩子别死在我前面
    "Ojalá pudiera vivir para siempre", // 希望自己能长生不老
    "Espero que mi familia esté siempre a salvo", // 希望家人一直平安
    "Quiero jugar un ratito más antes de volver a casa", // 想再玩一会儿才回家
    "Quiero hacerme mayor ya", // 想快点长大
    "Ojalá mañana pueda jugar otra vez con mis amigos", // 希望明天还能和朋友一起玩
    "Ojalá de mayor nadie me mande", // 希望长大以后不用再被人管着
    "Quiero montar el caballo más rápido que exista", // 想骑一匹跑得最快的马
    "Ojalá mi maestro deje de hacerme memorizar tantos libros", // 希望老师别再让我背那么多书
    "Quiero saber qué trata mi padre con sus ministros cada día", // 想知道父亲每天和大臣们在商量什么
    "Ojalá quienes me rodean me digan siempre la verdad", // 希望身边的人跟我说的都是真话
    "Quiero demostrar pronto que puedo cargar con este peso", // 想早点证明自己担得起这副担子
    "Espero que esta gira real salga bien", // 希望这次出巡一路顺利
    "Quiero encontrar a unos pocos colaboradores de verdadera confianza", // 想找几个真正信得过的帮手
    "Ojalá este año ninguna región sufra desastres", // 希望今年各地都不闹灾
    "Quiero volver a llenar el tesoro vacío", // 想把空了的国库重新填满
    "Ojalá las fronteras estén en calma unos años", // 希望边境能安稳几年
    "Quiero construir un gran camino de norte a sur", // 想修一条贯通南北的大路
    "Ojalá pueda dormir de un tirón sin que me despierte un parte urgente", // 希望晚上能睡个整觉，别再被急报叫醒
    "Ojalá mis herederos no se enfrenten por el trono", // 希望儿孙们别为了这把椅子反目
    "Ojalá se me recuerde por lo que hice bien", // 希望后人记住的是我做对的那些事
    "Quiero dejar arreglada la sucesión antes de irme", // 想在走之前把继承的事安排妥当
    "Ojalá aguante unos años más y vea aquello terminado", // 希望能再多撑几年，看到那件事办成
    "Quiero ser un gran héroe que combate a caballo", // 想当一个骑马打仗的大英雄
    "Quiero aprender tiro con arco y dar en el centro de la diana", // 想学会射箭，一箭就射中靶心
    "Quiero que todos los niños del pueblo sigan mis órdenes", // 想让村里的孩子都听我指挥
    "Ojalá alguien me enseñe el verdadero arte de la espada", // 希望有人教我真正的刀法
    "Ojalá vuelva con vida de mi primera batalla", // 希望第一次上阵能活着回来
    "Quiero formar una tropa que obedezca las órdenes", // 想带出一支听号令的队伍
    "Ojalá logre pronto gloria en la batalla", // 希望早点立下战功
    "Quiero que mis soldados me respeten", // 想让手下的兵都服我
    "Ojalá muera menos gente en esta batalla", // 希望这一仗少死些人
    "Ojalá los víveres lleguen a tiempo", // 希望粮草能按时送到
    "Quiero mandar a mis soldados a casa cuando acabe esta batalla", // 想打完这一仗就让士兵们回家
    "Ojalá la corte deje de desconfiar de mí", // 希望后方别再对我起疑心
    "Quiero dejar por escrito lo que me enseñó la guerra para los que vengan detrás", // 想把打仗的经验写下来留给后人
    "Ojalá no tenga que volver nunca a la guerra", // 希望再也不用上战场
    "Quiero visitar a los hermanos que cayeron en combate", // 想去看看当年战死的兄弟们
    "Ojalá pueda cultivar unas cuantas tierras cuando vuelva a casa", // 希望回乡以后能种几亩地
    "Ojalá saque buena nota en los exámenes y mi familia se alegre", // 希望能考个好名次让家里高兴
    "Quiero leer todos los libros de casa", // 想读完家里所有的书
    "Quiero hablar con tanta elocuencia como mi maestro", // 想像先生那样出口成章
    "Ojalá apruebe el examen esta vez", // 希望这次考试能中
    "Quiero encontrar un superior que me valore", // 想遇到一位赏识我的上司
    "Ojalá mi primer encargo salga sin un solo error", // 希望第一次办的差事别出错
    "Quiero hacer algo de provecho por la gente de mi tierra", // 想替家乡的人办几件实事
    "Ojalá acepten mi memorial al trono", // 希望这份奏章能被采纳
    "Ojalá pueda llevar las cuentas en perfecto orden", // 希望能把账目理得清清楚楚
    "Ojalá no me arrastren a las intrigas de la corte", // 希望别卷进朝中的争斗
    "Quiero que esta nueva ley se lleve a la práctica", // 想把这项新法推行下去
    "Ojalá pueda retirarme y pasar mis últimos años en mi tierra", // 希望辞官以后能回乡安度晚年
    "Quiero reunir en un libro lo vivido en toda una vida", // 想把一生的见闻整理成书
    "Ojalá mi sucesor no lo eche todo a perder", // 希望接任的人别把事情办坏了
    "Quiero saber adónde va la gente cuando muere", // 想知道人死了以后会去哪里
    "Ojalá mi mente llegue a estar tan en calma como la de mi maestro", // 希望能像师父一样心里平静
    "Quiero entender los pasajes difíciles de las escrituras", // 想弄懂经书上那些难懂的话
    "Ojalá encuentre un verdadero maestro", // 希望能找到一位真正的老师
    "Quiero recorrer el mundo en busca de enseñanzas", // 想走遍各地去求教
    "Ojalá mi mente deje de dispersarse cuando medito", // 希望修行时心不再乱
    "Quiero ayudar a los que no tienen bastante para comer", // 想帮那些吃不饱饭的人
    "Ojalá más gente pueda escuchar estas enseñanzas", // 希望更多的人能听到这些道理
    "Quiero levantar un lugar que acoja a los pobres", // 想建一处能收留穷人的地方
    "Ojalá mis discípulos se lleven bien entre ellos", // 希望弟子们能彼此和睦
    "Ojalá este largo viaje de predicación sea seguro", // 希望这次远行传道一路平安
    "Ojalá mis discípulos transmitan estas enseñanzas", // 希望弟子们能把道理传下去
    "Quiero pasar mis últimos días en una práctica serena", // 想在最后的日子里安静地修行
    "Ojalá haya menos discordia en el mundo", // 希望世上少一些争斗
    "Quiero desmontar el reloj de casa y ver qué hay dentro", // 想把家里的钟拆开看看
    "Quiero saber por qué no se caen las estrellas", // 想知道星星为什么不会掉下来
    "Quiero averiguar cómo vuelan los insectos", // 想弄明白虫子是怎么飞起来的
    "Quiero contar todas las estrellas del cielo", // 想数清楚天上有多少颗星星
    "Ojalá tenga un pequeño laboratorio propio", // 希望能有一间自己的小实验室
    "Ojalá mañana haga un cielo despejado para observar", // 希望明天观测是个晴天
    "Ojalá funcione este experimento", // 希望这个实验能成功
    "Quiero leer todos los libros importantes de mi campo", // 想读遍这一行所有要紧的书
    "Ojalá aprueben los fondos de mi investigación", // 希望研究的钱能批下来
    "Ojalá se pueda demostrar esta conjetura", // 希望这个猜想能被证明
    "Quiero ordenar bien todos los datos que he ido anotando estos años", // 想把这些年记下的数据好好整理一遍
    "Ojalá mis colegas examinen en serio mis conclusiones", // 希望同行能认真看看我的结论
    "Ojalá los que vengan después sigan investigando esta cuestión", // 希望后人能接着把这个问题做下去
    "Quiero escribir un libro con los descubrimientos de mi vida", // 想把一生的发现写成一本书
    "Ojalá los jóvenes se ahorren los rodeos que yo di", // 希望年轻人少走我走过的弯路
    "Quiero saber de dónde viene el mundo", // 想知道世界是从哪里来的
    "Quiero preguntar por qué los mayores siempre dicen que hay que obedecer", // 想问清楚大人为什么总说要听话
    "Quiero entender qué hace buena a una persona", // 想弄明白什么样的人才算好人
    "Ojalá encuentre un maestro dispuesto a discutir conmigo", // 希望能遇到一位肯和我辩论的老师
    "Quiero resolver una a una todas las dudas que tengo", // 想把心里的疑问一个个想明白
    "Ojalá alguien quiera escuchar mis ideas", // 希望我的想法有人愿意听
    "Ojalá mis alumnos aprendan a pensar por sí mismos", // 希望学生们能学会自己思考
    "Quiero poner estas ideas por escrito en un libro", // 想把这些道理写成一本书
    "Ojalá los poderosos escuchen un buen consejo", // 希望当权的人能听进一句劝
    "Ojalá los que vengan después vean con más claridad que yo", // 希望后人能比我想得更明白
    "Quiero dejar a mis alumnos las preguntas que no logré resolver", // 想把没想通的问题留给学生们
    "Ojalá afronte mis últimos días en paz", // 希望能平静地面对最后的日子
    "Quiero dibujar todo lo que veo", // 想把看到的东西都画下来
    "Ojalá tuviera papel y pintura sin fin", // 希望有用不完的纸和颜料
    "Quiero pintar un retrato de mi madre", // 想给娘画一张像
    "Ojalá pueda pintar el color que veo en mi mente", // 希望能画出心里那种颜色
    "Ojalá pueda aprender con un buen maestro", // 希望能拜到一位好老师
    "Quiero ver con mis propios ojos las obras de los grandes maestros", // 想去看看大师们的真迹
    "Ojalá alguien se fije en mi primera obra", // 希望第一件作品能被人看中
    "Ojalá termine esta obra a tiempo", // 希望这件作品能按时完成
    "Ojalá alguien me encargue una gran obra", // 希望有人肯出钱请我做一件大作品
    "Quiero probar una forma de pintar que nadie haya usado", // 想试一种谁都没用过的画法
    "Ojalá mi obra se exponga donde más gente pueda verla", // 希望作品能放在更多人看得见的地方
    "Quiero terminar una obra más mientras mis manos sigan firmes", // 想趁手还稳的时候再完成一件作品
    "Ojalá mis alumnos encuentren su propio estilo", // 希望学生们能画出自己的样子
    "Ojalá mis obras perduren mucho tiempo", // 希望我的作品能留得久一些
    "Quiero poder tocar música todos los días", // 想每天都能练琴
    "Quiero aprender todas las canciones que cantan los mayores", // 想学会大人唱的所有曲子
    "Ojalá tuviera los dedos un poco más largos", // 希望手指能再长一点
    "Ojalá no me falle la voz el día de la actuación", // 希望嗓子在登台那天别出毛病
    "Ojalá no me equivoque la primera vez que salga al escenario", // 希望第一次登台别出错
    "Quiero escribir una canción que todo el mundo cante", // 想写出一首大家都会唱的曲子
    "Ojalá se agoten las entradas para esta actuación", // 希望这次演出座无虚席
    "Quiero escribir una pieza que la gente recuerde toda la vida", // 想写出一首让人记一辈子的曲子
    "Ojalá todos los que tocan conmigo se lleven bien", // 希望一起演奏的人都能合得来
    "Quiero llevar las melodías de mi tierra a música nueva", // 想把家乡的调子写进新曲子里
    "Quiero terminar las piezas que dejé a medias", // 想把没写完的曲子写完
    "Ojalá pueda subir al escenario una vez más", // 希望还能再登一次台
    "Ojalá mis alumnos sigan tocando estas piezas", // 希望学生们能把这些曲子演下去
    "Quiero escribir todas las historias que he oído", // 想把听来的故事都写下来
    "Quiero leer todos los libros del pueblo", // 想读完镇上所有的书
    "Ojalá a mi maestro le gusten los cuentos que escribo", // 希望写的小故事能被先生夸
    "Ojalá publiquen mi primer libro", // 希望第一本书能出版
    "Ojalá no rechacen este manuscrito", // 希望这次稿子别被退回来
    "Quiero escribir un libro que quite el sueño a los lectores", // 想写出一本让人读了睡不着的书
    "Ojalá termine este libro a tiempo", // 希望这部书能按时写完
    "Ojalá los lectores entiendan lo que de verdad quiero decir", // 希望读者能懂我真正想说的话
    "Quiero mudarme a algún sitio donde escribir en paz", // 想换一个地方安心写作
    "Ojalá los personajes de mi libro cobren vida", // 希望书里的人物能活起来
    "Quiero terminar mi último libro antes de irme", // 想在走之前把最后一本书写完
    "Ojalá la gente siga queriendo leer mis libros", // 希望后人还愿意读我的书
    "Quiero escribir unas memorias de mi vida", // 想把一辈子的经历写成回忆录
    "Quiero correr más rápido que nadie", // 想跑得比所有人都快
    "Ojalá pueda entrenar un rato en el campo cada día", // 希望每天都能去场上练一会儿
    "Quiero estar a la altura de los campeones", // 想像那些冠军一样厉害
    "Ojalá me elija el entrenador", // 希望能被教练选中
    "Ojalá gane el campeonato esta vez", // 希望这次比赛能拿冠军
    "Ojalá las lesiones me respeten", // 希望伤病别找上我
    "Quiero entrar pronto en la selección nacional", // 想早点入选国家队
    "Ojalá mi cuerpo aguante unas temporadas más", // 希望身体能再多撑几个赛季
    "Quiero batir mi mejor marca", // 想打破自己的最好成绩
    "Ojalá todos mis compañeros den lo mejor de sí", // 希望队友们都能发挥出水平
    "Quiero transmitir lo que sé a los jóvenes", // 想把本事教给年轻人
    "Ojalá pueda ver un partido más desde la grada", // 希望能回到赛场再看一场比赛
    "Ojalá deje de dolerme la rodilla", // 希望膝盖别再疼了
    "Quiero hacer alguna vez el papel protagonista", // 想在台上演一回主角
    "Quiero aprender a imitar la forma de hablar de todo el mundo", // 想学会模仿每个人说话的样子
    "Ojalá los mayores me lleven al teatro", // 希望大人带我去看戏
    "Ojalá me elijan en esta audición", // 希望这次试镜能被选上
    "Quiero interpretar a alguien totalmente distinto de mí", // 想演一个跟我完全不一样的人
    "Ojalá no se me olvide ni una línea del texto", // 希望台词一句都别忘
    "Ojalá esta obra haga reír y llorar al público", // 希望这部戏能让观众又哭又笑
    "Quiero un papel con verdadero peso", // 想找一个真正有分量的角色
    "Ojalá no me recuerden solo por un papel", // 希望别被人只记住一个角色
    "Ojalá esta función salga bien hasta el último saludo", // 希望这次演出能顺利谢幕
    "Quiero volver a hacer el papel que hice de joven", // 想再演一次年轻时演过的那个角色
    "Ojalá los actores jóvenes lo tengan más fácil que yo", // 希望年轻演员能少吃些苦
    "Ojalá el público aún se acuerde de mí", // 希望观众还记得我
    "Quiero saber qué hay al otro lado del mar", // 想知道海的那边是什么
    "Quiero subir a la montaña más alta y mirar a mi alrededor", // 想爬上最高的那座山看看
    "Quiero hacerme a la mar en un gran barco", // 想跟着大船出海
    "Ojalá consiga el dinero y la tripulación para zarpar", // 希望能凑齐出发的钱和人手
    "Quiero ir adonde los mapas siguen en blanco", // 想去地图上还没画出来的地方
    "Ojalá no perdamos el rumbo en este viaje", // 希望这一路别迷了方向
    "Ojalá las provisiones duren hasta la próxima parada", // 希望补给能撑到下一个落脚点
    "Ojalá todos los del viaje vuelvan a casa con vida", // 希望同行的人都能活着回去
    "Quiero poner en un mapa todo lo que vea por el camino", // 想把沿路看到的都画进地图里
    "Ojalá esta vez llegue más lejos que la anterior", // 希望这次能比上次走得更远
    "Quiero contar a los jóvenes los caminos que he recorrido", // 想把这一生走过的路讲给年轻人听
    "Ojalá los que vengan después lleguen más lejos que yo", // 希望后来的人能走得比我更远
    "Quiero ponerme en marcha una vez más", // 想再出发一次
    "Quiero montar un pequeño negocio para sacarme algo de dinero", // 想做个小买卖赚点零花钱
    "Quiero saber de dónde viene todo lo que hay en los escaparates", // 想知道街上橱窗里的东西都是从哪儿来的
    "Quiero salir a comerciar como mi tío", // 想像舅舅那样出门做生意
    "Ojalá reúna el dinero para empezar", // 希望能凑到起步的钱
    "Quiero encontrar un socio de fiar", // 想找一个靠得住的合伙人
    "Ojalá no pierda dinero en mi primer negocio", // 希望第一笔生意别赔本
    "Ojalá salga adelante este gran trato", // 希望这笔大买卖能谈成
    "Ojalá la empresa sobreviva a este año", // 希望公司能撑过这一年
    "Ojalá las cuentas den beneficios", // 希望账面上能见到盈余
    "Quiero que todos los que trabajan para mí vivan un poco mejor", // 想让手下的人都过得好一点
    "Ojalá mis hijos sepan conservar el negocio", // 希望儿女能把这份产业守住
    "Quiero dejar por escrito lo que aprendí en toda una vida de negocios", // 想把一辈子做生意的经验写下来
    "Quiero apartar algo de dinero para fundar una escuela", // 想拿出一部分钱来办学堂
    "Quiero ver mundo", // 想去外面看看
    "Ojalá mis padres no discutieran tanto", // 希望爹娘别总是吵架
    "Quiero dedicarme a algo que de verdad me llene", // 想做一件自己真正想做的事
    "Ojalá encuentre a alguien que me entienda", // 希望能遇到懂我的人
    "Quiero irme de casa y abrirme camino", // 想离开家出去闯一闯
    "Ojalá mi familia no tenga que preocuparse más por mí", // 希望家里人不用再为我担心
    "Quiero terminar lo que tengo entre manos", // 想把手上这件事做完
    "Ojalá lo que hago ayude a los demás", // 希望自己做的事能帮到别人
    "Ojalá la gente no olvide lo que pasó en aquellos años", // 希望人们别忘了那些年发生的事
    "Quiero volver a ver el lugar donde nací", // 想回到出生的地方看一看
    "Ojalá mis hijos vivan mejor que yo", // 希望孩子们过得比我好
    "Quiero quedarme en el cine para siempre", // 想一直坐在电影院里不出来
    "Quiero grabar algo con la cámara de la familia", // 想拿家里的相机拍点东西
    "Quiero contarle a todo el mundo lo que sueño", // 想把做过的梦讲给所有人听
    "Ojalá pueda rodar mi primera película propia", // 希望能拍出第一部自己的片子
    "Ojalá alguien quiera financiar el guion", // 希望剧本能找到人投资
    "Quiero aprender el oficio en un estudio de cine de verdad", // 想进一家真正的片场学本事
    "Ojalá el rodaje de esta película termine a tiempo", // 希望这部片子能按时拍完
    "Ojalá todos los actores encuentren a su personaje", // 希望演员们都能找到感觉
    "Quiero hacer una película que diga la verdad", // 想拍一部说真话的电影
    "Ojalá la censura no corte demasiado", // 希望审片时别被剪掉太多
    "Quiero rodar una película más que sea de verdad mía", // 想再拍一部真正属于自己的电影
    "Ojalá los directores jóvenes hagan las películas que yo no pude", // 希望年轻导演能拍出我拍不出的东西
    "Ojalá la gente siga queriendo ver películas antiguas", // 希望老片子还有人愿意看
    "Quiero llevar a la pintura mi oficio de tallista", // 想把雕花的手艺用到画上
    "Quiero encontrar un manual de pintura para aprender", // 想找一本画谱照着学
    "Ojalá pueda vivir de la pintura", // 希望能靠画画养活自己
  ],
  pats: {
    "lv": "Nv. $1",
    "lvSplash": "Nv. $1",
    "pts": "$1 pts",
    "cards": "$1 {1:carta|cartas}",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "Nació en $1",
    "yearAD": "$1",
    "yearsM": " a. $1 m.",
    "quote": "«$1»",
    "rankOf": "Puesto $1 de $2",
    "rankN": "Puesto $1",
    "peopleN": "$1 {1:persona|personas}",
    "beyond": "Por encima del $1 % de la humanidad.",
    "tooEarly": "$1 no aparece hasta aproximadamente el año $2.",
    "bornBC": "Nació en el año $1 a. C.",
    "born": "Nació en $1",
    "yearBC": "$1 a. C.",
    "year": "$1",
    "ageY": "$1 {1:año|años}",
    "ageYM": "$1 a. $2 m.",
    "ageM": "$1 {1:mes|meses}",
    "yearsMonths": " a. $1 m.",
    "collected": "$1 {1:carta|cartas} · $2 {2:favorita|favoritas}",
    "rankAria": "$1 $2, ver clasificación de la carta",
    "collectedOf": "$1 de $2 {2:carta|cartas} · $3 {3:favorita|favoritas}",
    "shelfReset": "Renovación del estante",
    "goldLv": "Gratis al nivel $1",
    "opened": "$1 {1:sobre abierto|sobres abiertos}",
    "exporting": "Exportando cartas $1 / $2",
    "reading": "Leyendo cartas $1 / $2",
    "checking": "Comprobando cartas $1 / $2",
    "progressNow": "Progreso actual: $1 {1:carta|cartas}, $2 {2:sobre abierto|sobres abiertos}, nivel $3",
    "progressFile": "Progreso del archivo: $1 {1:carta|cartas}, $2 {2:sobre abierto|sobres abiertos}, nivel $3",
    "g_open": "Abre $1 {1:sobre|sobres}",
    "g_cards": "Consigue $1 {1:carta|cartas}",
    "g_level": "Llega al nivel $1",
    "g_tier": "Consigue $1 {1:carta|cartas} $2",
    "g_rainbow": "Reúne las $1 rarezas",
    "g_places": "Reúne personas de $1 {1:región|regiones}",
    "g_home": "Reúne $1 {1:persona|personas} de una misma región",
    "g_eras": "Reúne $1 {1:persona|personas} de cada una de las cinco épocas",
    "g_old": "Reúne $1 {1:persona nacida|personas nacidas} antes del 5000 a. C.",
    "g_now": "Reúne $1 {1:persona nacida|personas nacidas} después de 1950",
    "g_roles": "Reúne $1 {1:oficio distinto|oficios distintos}",
    "g_elders": "Reúne $1 {1:persona que vivió|personas que vivieron} más de 80 años",
    "g_century": "Reúne $1 {1:persona que vivió|personas que vivieron} más de 100 años",
    "g_babies": "Reúne $1 {1:bebé|bebés} de menos de 1 año",
    "g_talents": "Reúne $1 {1:talento distinto|talentos distintos}",
    "g_gifted": "Consigue $1 {1:carta|cartas} con 3 o más talentos",
    "g_genius": "Consigue $1 {1:talento|talentos} de rango SSR o superior",
    "g_peak": "Consigue $1 {1:carta|cartas} con un atributo de rango SSR",
    "g_hex": "Consigue $1 {1:carta|cartas} con los seis atributos en 60 o más",
    "g_attr": "Consigue $1 {1:carta|cartas} con $2 de rango R",
    "g_kinds": "Abre $1 {1:tipo|tipos} de sobre",
    "g_ten": "Abre $1 {1:sobre|sobres} de 10 cartas",
    "g_gold": "Abre $1 {1:sobre dorado|sobres dorados}",
    "g_blue": "Abre $1 {1:sobre|sobres} de tipo raro",
    "g_twin": "Saca 2 o más SR en un mismo sobre $1 {1:vez|veces}",
    "g_hot": "Saca R o superior en $1 {1:sobre|sobres} {1:seguido|seguidos}",
    "g_dry": "Saca solo N en $1 {1:sobre|sobres} {1:seguido|seguidos}",
    "g_night": "Abre $1 {1:sobre|sobres} entre las 0 y las 5 h",
    "g_dawn": "Abre $1 {1:sobre|sobres} entre las 5 y las 8 h",
    "g_streak": "Abre sobres $1 {1:día|días} {1:seguido|seguidos}",
    "g_market": "Reclama $1 {1:sobre|sobres} en el Mercado",
    "g_refresh": "Renueva el estante $1 {1:vez|veces}",
    "g_past": "Recuerda $1 {1:vida pasada|vidas pasadas}",
    "g_namesake": "Encuentra $1 {1:tocayo|tocayos}",
    "g_fav": "Marca $1 {1:carta|cartas} como {1:favorita|favoritas}",
    "g_shares": "Comparte cartas $1 {1:vez|veces}",
    "g_gifts": "Reclama $1 {1:regalo|regalos}",
    "g_total": "Consigue $1 {1:trofeo|trofeos}",
    "expGain": "$1 EXP+$2",
    "pastOf": "$1 en una vida pasada:",
    "packN": "$1 · $2 {2:carta|cartas}",
    "rarePack": "Sobre raro de $1",
    "pack": "Sobre de $1"
  },
  topOf: "1 de cada {n} en toda la humanidad",
  attrAria: {"text":"{name}, {score} pts{tier}, por encima del {percent} % de la humanidad, ver clasificación","tier":", rango {tier}"},
  wishMap: [
    "Ojalá se me pase pronto {0} y pueda {1}", // 希望身上的{}早点过去，能{}
    "la tos/la fiebre alta/el dolor de espalda/el dolor de cabeza/la herida de la pierna/la opresión en el pecho/el dolor de muelas/el resfriado/la malaria/el dolor de barriga/el sarpullido/el dolor de las articulaciones/la congelación/el ahogo/la disentería/la quemadura", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "sentarme al sol junto a la puerta/salir a trabajar por mi cuenta/comerme un cuenco entero/abrazar a mi hijo/charlar con mi familia/salir a dar un paseo/dormir a pierna suelta/ir a por agua y lavarme la cara sin ayuda/bajar al río/trabajar como siempre/sentarme a comer con todos/echar una mano en casa/andar sin que nadie me sujete/ir a ver a los viejos amigos/cantar unas cuantas canciones más/sentarme a la fresca bajo un árbol", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "Ojalá {0} deje de impedirme {1}", // 希望{}别再耽误我{}
    "dormir de un tirón hasta el amanecer/trabajar/cuidar de los niños/hacer viajes largos/hacer mis labores/ponerme en camino con los demás/celebrar la fiesta/ayudar en casa", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "Ojalá un día me despierte con {0} algo mejor y pueda {1}", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "levantarme a dar unos pasos/sostener el cuenco y comer sin ayuda/salir a trabajar/dar un buen abrazo a mi familia/incorporarme y charlar un rato/ahorrarle preocupaciones a mi familia", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "Ojalá, cuando {0}, {1} alcance para ir al médico", // 希望{}的时候，{}也够看一次病
    "mi hijo tenga fiebre/mis padres caigan enfermos/alguien en casa enferme/los abuelos se pongan malos/sea yo quien enferme/a mi hijo le salga un sarpullido/mi hijo se dé un mal golpe/coja un resfriado con el frío/llegue la peste/me haga daño trabajando", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "el dinero que tengo/el ahorro de la familia/lo poco que he guardado/el jornal de este mes/lo que saque de vender el grano/el dinero que llevo encima/el dinero del fondo del arcón/el dinero que pedí prestado", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "Quiero encontrar un médico de confianza para {0}, {1}", // 想给{}找个靠得住的大夫，{}
    "mi padre/mi madre/mi hijo/mi pareja de toda la vida/la abuela/el abuelo/mi hermanita enferma/los mayores de la casa", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "cueste lo que cueste/aunque tenga que andar mucho/sin tener que ir suplicando ayuda/y que nadie vuelva a estafarnos/y que sufra menos/y tener a quién acudir en adelante/que sepa curar a la primera/y ya iré ahorrando el dinero poco a poco", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "Ojalá se me cure pronto {0} para poder {1}", // 希望{}赶紧好，好让我{}
    "la tos/la fiebre/el dolor de tripa/la rodilla raspada/el dolor de garganta/el sarpullido/el dolor de muelas/el tobillo torcido/esta enfermedad/la conjuntivitis", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "salir a jugar/jugar al escondite con mis amigos/pescar en el río/trepar a los árboles/correr más rápido que nadie/salir con los mayores/ayudar en casa/ir a ver el jaleo/comer algo rico/dejar esa medicina tan amarga/dormir bien/coger fruta en el bosque", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "Quiero {1} con {0} una vez más", // 想和{}再{}
    "mis padres/mi amor/los niños/mis hermanos/mi pareja de toda la vida/mis abuelos/la abuela/mi buen amigo/toda la familia/mi maestro", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "compartir una comida/charlar tranquilamente/celebrar una fiesta/ver un amanecer/salir a pasear/tomar el sol/trabajar codo con codo/cantar una canción/pasar una noche junto al fuego/ir a coger fruta/charlar hasta medianoche/volver a nuestra vieja casa/reír a carcajadas/hablar de corazón/plantar un árbol/preparar una comida", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "Ojalá la vida proteja siempre a {0} y aún podamos {1} muchos años más", // 希望{}一直平安，往后还能{}
    "Ojalá {0} vivan más que yo y aún encuentren tiempo para {1} conmigo", // 愿{}都活得比我久，有空还能和我{}
    "los niños/mis nietos/mis hermanitos/mis alumnos/los jóvenes que me rodean/mis hijos/los hijos de mi hija/mis aprendices/mis sobrinos", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "Ojalá viva unos años más para ver con mis propios ojos {0}", // 希望自己能多活些年，亲眼看到{}
    "el nacimiento de mi nieto/la boda de mi hijo/el día de una buena cosecha/el fin de la guerra/a mi hijo ya adulto/el nacimiento de mi bisnieto/nuestra casa nueva terminada/el regreso de mi hijo desde tierras lejanas/la boda de mi hija/tiempos de paz/el próximo año de bonanza/a mi nieta aprendiendo a hablar/a todos mis hijos viviendo bien/cómo cambia mi pueblo/el regreso de los viajeros/cómo florece otra vez el viejo árbol/la boda de mi nieto/a toda la familia reunida", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "Ojalá viva hasta una edad muy avanzada y tenga siempre a {0} {1}", // 希望自己能活到很老，{}也一直{}
    "mi familia/mi amor/mis amigos/mis hijos/mi pareja de toda la vida/la gente que me rodea", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "cerca/bien/a salvo/a mi lado/con buena salud/entre risas y charlas/sin pasar hambre/acordándose de mí", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "Ojalá {0} esté siempre a mi lado para {1}", // 希望{}永远在我身边，还能陪我{}
    "mamá/papá/la abuela/el abuelo/mi hermana mayor/mi hermano mayor", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "jugar conmigo/contarme secretos/dormir a mi lado/jugar al escondite conmigo/mirar las estrellas conmigo/ir al río conmigo/comer conmigo/cantar conmigo/caminar muy lejos conmigo/verme crecer/celebrar las fiestas conmigo/hacer castillos de arena conmigo", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "Ojalá {0} y todos en casa puedan comer {1}", // 希望{}，家里每个人都能吃上{}
    "este año la cosecha sea buena/las lluvias lleguen a tiempo/esta vez cacemos una buena pieza/no haya desastres esta temporada/el río vuelva a llenarse de peces/el invierno no sea muy largo/los que salieron vuelvan bien cargados/el bosque dé mucha fruta/crezcan bien las hierbas del monte/la vida sea un poco más holgada", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "una comida caliente/un bocado de carne/hasta hartarse/pescado asado/fruta dulce/sopa caliente/un cuenco de gachas/un huevo/pan del grano nuevo/carne asada", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "Quiero apartar {0} para que haya también para {1}", // 想留一点{}，好让{}也能吃饱
    "algo de la comida de hoy/un poco de carne seca/un trozo del pan recién horneado/un poco de pescado seco/parte de la fruta que he recogido/el grano que nos sobra", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "mis hermanitos/mis padres/los niños/la abuela enferma/mi padre, que está lejos/mi hermano, que vuelve tarde/los hijos de los vecinos/mi hermana embarazada/el abuelo, que ya es mayor/mi amigo hambriento", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "Ojalá encuentre {1} antes de que {0}", // 希望在{}之前，能找到{}
    "oscurezca/llueva/llegue el invierno/caiga la nieve/salgan las fieras/haga frío/llegue el vendaval/crezca el río/ya no pueda andar más/los niños caigan rendidos", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "una cueva donde resguardarme/un risco que corte el viento/leña seca/un sitio donde pasar la noche/un campamento con agua/un terreno más alto/pieles bastante gruesas/hierba seca para encender fuego/ramas para un refugio/a los compañeros que perdí por el camino/el camino de vuelta al campamento/un claro llano", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "Quiero ir a ver {0} y volver para contárselo todo a {1}", // 想去看看{}，回来把见到的都讲给{}听
    "lo que hay tras las montañas/dónde acaba el río/el gran mar/la montaña que echa humo/el bosque lejano/adónde vuelan los pájaros/dónde se pone el sol/el norte helado/otras tribus/las grandes praderas", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "los niños/los ancianos del clan/mis padres/mis hermanitos/los demás/mis compañeros/los que guardan el campamento/mi hijo/la persona que amo/la abuela", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "Ojalá {0} llegue a tiempo y aún quede grano en casa para {1}", // 希望{}赶得上，到了{}家里还有粮
    "la lluvia/la cosecha de otoño/la siembra/el trigo nuevo/el arroz temprano/la labranza de primavera/esta lluvia/la siega/el grano nuevo/la cosecha de la próxima temporada", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "el invierno/la primavera/los meses de escasez/las grandes nevadas/las fiestas/el próximo verano/el hambre de primavera/estas fechas del año que viene", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "Quiero terminar {1} antes de que {0}, para guardar más comida este año", // 想在{}之前做完{}，今年好多留些口粮
    "llueva/oscurezca/cambie el tiempo/lleguen las lluvias/crezca el río/llegue el día de mercado/venga el recaudador/haga demasiado calor/cambie la estación/vuelva mi padre", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "la labranza/la siembra de primavera/el trasplante del arroz/la escarda/el riego/la siega del trigo/la trilla/el secado del grano/el arreglo de las lindes/la excavación de la acequia/el esquileo/la recogida de la fruta", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "Quiero {0}; así podré {1}", // 想{}，这样就能{}
    "aceptar más encargos/vender bien la tela que tejo/ir a trabajar a la ciudad/abrir una tiendecita/ahorrar cada día las monedas que me sobren/criar unos cuantos cerdos más/aprender un oficio/viajar con una caravana/llevar mis verduras al mercado/cargar fardos en el muelle/trabajar de jornalero/pescar más para vender/buscar un trabajo mejor pagado/cobrar lo que me deben", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "construirle una casa nueva a mi familia/mandar a los niños a la escuela/comprar medicinas para mis padres/saldar mis deudas/celebrar una boda como es debido/comprar una tierra propia/comprarles zapatos nuevos a los niños/tener carne para la fiesta/dejar de depender de los demás/ahorrar para una dote/comprar un buey/arreglar el tejado que gotea/hacer ropa nueva a los mayores/guardar dinero para los años malos/mandar a los niños a aprender un oficio/dar de comer a toda la familia", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "Ojalá no ande tan justo de dinero. Si algún día consigo ahorrar, lo primero que haré será {0}", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "comprarles ropa de abrigo a mis padres/arreglar el tejado/devolver lo que debo/comprarles dulces a los niños/comprar un buey de labranza/invitar a todos a una buena comida/comprar una cama nueva/hacerme unos zapatos nuevos/ir al médico/recuperar lo que empeñé/comprar unos muebles decentes/volver a casa de visita", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "Quiero dominar mejor {0}, hasta que {1}", // 想把{}练得更熟，做到{}
    "mi oficio/el tejido/la herrería/la carpintería/la cestería/la cocina/la costura/el manejo del carro/las cuentas/la alfarería/el manejo de la barca/la elaboración de bebidas/la albañilería/la reparación de cosas/el teñido", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "pueda hacerlo con los ojos cerrados/mi maestro me dé su aprobación/todos vengan a buscarme/haga en un día el trabajo de dos/todos alaben lo que hago/pueda tener aprendices/no tenga que repetir nada/trabaje rápido y bien/me haga un nombre en el oficio/pueda mantener con ello a mi familia/nadie sea más cuidadoso que yo/todo lo que haga merezca enseñarse", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "Quiero {0} con mis propias fuerzas; así {1}", // 想靠自己的力气{}，以后{}
    "construir una casa/llevar a casa a mi compañero herido/mantener a mi familia/cazar una gran pieza/llevar el peso de la casa/apartar la gran roca de la puerta/construir un puente/cavar un pozo/cortar leña para todo el invierno/cargar grano por encima de la montaña", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "no tendré que suplicar a nadie/mi familia podrá vivir tranquila/nadie me menospreciará/los niños tendrán en quién apoyarse/no me dará miedo hacerme viejo/aguantaré los peores días/mis padres dejarán de preocuparse/podré hablar con seguridad/todos podrán confiar en mí", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "Quiero volver a {0} y {1}", // 想回{}，{}
    "mi vieja casa/la aldea donde crecí/la tierra donde nací/la vieja casa junto al río/la tierra de mis abuelos/mi tierra tras las montañas/mi tierra natal/la casa de la abuela/la calle donde crecí/la casa con patio de mi infancia/la aldea de pescadores junto al mar/la casa de mis antepasados/la cañada donde vivía", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "ver el viejo árbol/beber otra vez del pozo de allí/ver a los viejos vecinos que quedan/quedarme unos buenos días/comer la comida de mi tierra/recorrer los caminos de mis primeros años/dejar limpio y en orden el viejo hogar/charlar con los amigos de la infancia/sentarme toda una tarde a la puerta/dar una vuelta por allí/enseñar a mis hijos el camino/oír de nuevo el habla de mi tierra", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "Ojalá pueda volver una vez más a {0} y, esta vez, {1}", // 希望还有机会回一趟{}，这次能{}
    "Quiero ir a {0}, {1}", // 想去{}，{}
    "la desembocadura del gran río/la costa/algún sitio lleno de gente/un lugar muy, muy lejano/la otra ladera de las montañas/la tierra santa de la que habla la gente/las tierras cálidas del sur/la tierra de la que otros me han hablado/algún lugar donde nieve/ese lugar de los cuentos", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "para ver cómo vive allí la gente/para ampliar horizontes/para ver mundo/para comprobar si de verdad es como dicen/para traer alguna novedad curiosa/quizá incluso para quedarme a vivir/aunque sea solo un día/solo para echar un vistazo y volver/para andar caminos que nunca he andado/para probar suerte mientras soy joven", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "Quiero aprender {0}; así algún día podré {1}", // 想学会{}，以后就能{}
    "a leer/a escribir cartas/a llevar cuentas/a curar a los enfermos/las hierbas medicinales/a tejer redes de pesca/a asistir partos/a leer las estrellas/otra lengua/a construir barcas/a arreglar norias/a hacer ropa/el oficio de herrero/a montar a caballo/a construir casas", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "tomar mis propias decisiones/evitar que me engañen/enseñárselo a mis hijos/ayudar a la gente del pueblo/ganarme la vida con ello/ir a cualquier parte sin miedo/ahorrarle penurias a mi familia/probar suerte más lejos/ganarme el respeto de la gente/dejar lo que sé a los que vengan después/tomar algunos aprendices/mantenerme por mi cuenta/sacar a otros de apuros/depender menos de los demás", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "Ojalá alguien se fije en mi talento para {0}; así podría {1}", // 希望有人看出我{}的本事，好让我{}
    "tejer/cultivar la tierra/forjar el hierro/cocinar/llevar cuentas/cantar/coser/trabajar la madera/criar ganado/reconocer hierbas medicinales/contar historias/montar a caballo", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "ganarme por fin algo de respeto/ganar un jornal más/llegar a maestro/tener voz en el pueblo/ser a quien llaman para echar una mano/tomar un aprendiz/ganarme un elogio/conseguir un trabajo mejor/llenar de orgullo a mi familia", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Cuando {0}, quiero vivir {1}", // 想在{}以后，过上{}的日子
    "haya criado a mis hijos/pasen estos tiempos difíciles/acabe esta guerra/termine el trabajo de esta temporada/ya no pueda trabajar/me haya mudado a un sitio tranquilo/haya cumplido con lo que debo/pase este invierno/haya transmitido mi oficio/mis hijos tengan su propia familia/me haya ido de este lugar lleno de líos/pase esta tormenta", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "en silencio/sin rendir cuentas a nadie/viendo las flores abrirse y marchitarse/sin que nadie me moleste/con sencillez/durmiendo de un tirón cada noche/sin que me falte comida ni ropa/con calma/sin prisas/sin miedo/mirando las nubes al sol/con toda mi familia cerca", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "Quiero hacerme mayor pronto para {0} y también {1}", // 想快点长大，好{}，也能{}
    "ayudar a papá en su trabajo/proteger a mis hermanitos/salir por mi cuenta/ir de caza con los mayores/ser tan fuerte como mi hermano mayor/mantenerme por mi cuenta/levantar el hacha grande/llevar las ovejas al monte/hacerme a la mar con los mayores/ayudar a mamá con las tareas/ir a algún sitio muy lejos/ser valiente", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "dejar de parecer un crío/hacer felices a papá y mamá/comer lo que quiera/acostarme tarde/tomar mis propias decisiones/proteger a mi familia/enseñar cosas a mis hermanitos/ver el mundo/hacer muchos amigos/conseguir que todos me hagan caso", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "Quiero {1} con {0}, y ojalá no tenga que volver a casa enseguida", // 想和{}一起{}，最好不用马上回家
    "mis amigos/los niños de los vecinos/mis hermanos mayores/mi hermanito/mi prima/los niños de la entrada del pueblo/mi mejor amigo/mi primo mayor", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "chapotear en el río/cazar libélulas/trepar a los árboles/jugar al escondite/hacer pasteles de barro/subir corriendo la colina/recoger piedras bonitas/ver a las hormigas mudarse/saltar a la comba/imitar el canto de los pájaros/saltar en los charcos bajo la lluvia/coger moras silvestres", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "Quiero aprender bien {0} y luego intentar {1}", // 想把{}学明白，再试着{}
    "a manejar esta máquina/un idioma extranjero/la contabilidad/el trabajo de electricista/a arreglar bicicletas/la fotografía/a usar la máquina de coser/la mecanografía/a leer planos/las nuevas formas de cultivar/los entresijos del comercio/a manejar el torno/a enviar telegramas/primeros auxilios", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "encontrar un trabajo mejor/abrir una tiendecita/enseñárselo a los niños de casa/sacarme un título/probar suerte en una gran ciudad/hacer algunos trabajillos/ayudar a los vecinos/ganar algo más/arreglar yo las cosas de casa/tomar un aprendiz/cambiar de oficio/hacer algo grande/aliviar la carga de mis padres/salir de este pueblo", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "Quiero ver con mis propios ojos {0}, y ese día pienso {1}", // 想亲眼看到{}，到那天我要{}
    "la llegada del tren a nuestro pueblo/la luz eléctrica en todas las casas/a todos los niños en la escuela/el puente nuevo terminado/los edificios altos de la ciudad/un avión volando sobre mi cabeza/el fin de los días de guerra/el éxito de mi hijo ya adulto/el agua corriente en el pueblo/los países del otro lado del mar/a mi hijo entrando en la universidad/el nacimiento de mi propio nieto", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "llevar a toda la familia/ponerme en primera fila/grabarme bien ese día en la memoria/celebrarlo como es debido/contárselo a todo el mundo/ponerme mi mejor ropa/hacer una foto de recuerdo/invitar a comer a los vecinos/cocinar algo bueno para la familia/ir a contárselo a mis padres ante su tumba/reírme a gusto", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "Mientras me queden fuerzas, quiero {0} y luego {1}", // 趁还有力气，想{}，再{}
    "visitar mi vieja casa/arreglar la casa de siempre/enseñar mi oficio a mis nietos/visitar a mi hija, que se casó lejos/dejar preparado mi entierro/ver a los viejos amigos/poner al día el libro de la familia/peregrinar a un lugar santo/cultivar una temporada más de hortalizas/contar a mis nietos cómo era todo antes/devolver los favores que debo/ver el mar una vez", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "descansar con el alma en paz/pasar más tiempo con los niños/disfrutar de unas buenas comidas/tomar el sol/quitarme un peso de encima/charlar con mi pareja de toda la vida/olvidarme de todo/conocer a los nietos recién nacidos/dejar en orden los asuntos de la familia/dar una vuelta por ahí/dormir a pierna suelta", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{0} {1}", // {}{}
    "Quiero/Anhelo/Espero poder/Solo quiero/Lo único que quiero es/Ojalá pueda/Ojalá pudiera", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "bajar esta fiebre/dejar de toser/dormir una noche de un tirón/recuperar las fuerzas/levantarme pronto de la cama/caminar con más soltura/curarme pronto esta herida/librarme de este dolor de cabeza/comer sin que me siente mal/calmar este dolor/recuperar el aliento/volver a andar bien/librarme de esta enfermedad/volver a ponerme en pie/tener fuerzas para trabajar/superar esta enfermedad/recuperarme pronto/sufrir menos dolores", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "pagar un médico/pagar las medicinas/pagarme un tratamiento/conseguir buenas medicinas para mis padres/encontrar un médico de confianza/tener quien me cuide si enfermo/conseguir un buen médico para mi hijo/ahorrar para el médico/descansar cuando esté enfermo en vez de aguantar/vivir más cerca de un médico/cuidar bien de mi familia enferma/tener algunas medicinas en casa/descansar unos días cuando enferme/ahorrarle sufrimiento al enfermo/quedarme junto al enfermo/aprender a cuidar enfermos/dejar de preocuparme por lo que cuestan las medicinas/llevar al enfermo a un médico de la ciudad", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "quedarme con mi familia/envejecer junto a mi amor/mantener unida a la familia/quedarme al lado de mis padres/ver crecer a mis hijos/envejecer junto a mi pareja/seguir viendo a mis amigos/ver a mi familia todos los días/seguir siempre junto a los míos/esperar a que vuelva el que partió/formar un hogar con la persona que amo/reunir a la familia alrededor de la mesa/encontrar a los parientes que perdimos/juntarme a menudo con mis hermanos/pasar toda la vida con mi familia/hacerle compañía a mi amor/cuidar de este hogar/ver una vez más a mi familia lejana", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "ver crecer a los niños sanos y salvos/ver a mis padres llegar a los cien años/librar a mi familia de enfermedades/mantener con vida a toda la familia/proteger a los pequeños de la casa/librar a los niños de toda desgracia/dar a mis padres una vejez tranquila/hacer que la familia pase el invierno a salvo/ahorrarles penurias a los niños/conservar a todos los míos/proteger a mi familia de esta peste/llevar a los niños a un lugar seguro/proteger a mi familia de la guerra/ver volver sano y salvo al que partió/tener a los niños bien comidos y abrigados/velar por cada uno de los míos/ahorrarles preocupaciones a los mayores/ver crecer a mis nietos", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "vivir muchísimos años/vivir hasta ver la casa llena de nietos/pasar de los cien años/seguir fuerte en la vejez/vivir veinte años más/vivir hasta ver crecer a mis nietos/vivir cien años/llegar a muy mayor/vivir más que nadie/vivir hasta que se me ponga el pelo blanco/ver muy lejos en el futuro/ver unas cuantas primaveras más/vivir hasta ver tiempos mejores/seguir andando y corriendo de mayor/vivir hasta quedarme sin dientes/seguir contemplando este mundo/vivir hasta que ya no pueda andar/vivir unos cuantos años más", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "comer hasta hartarme/tomar una comida caliente/comer carne todos los días/dejar de pasar hambre/dar de comer a mi familia/sobrevivir a la hambruna/guardar grano suficiente para el invierno/darme un buen festín/probar el grano nuevo/cosechar más grano/tener algo que comer/comerme un trozo de pastel dulce/tener comida todos los días/evitar que los niños pasen hambre/llenar una tinaja de grano/tomarme un cuenco de sopa caliente/comerme un pollo asado/tener siempre la olla llena", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "tener un sitio donde quedarme/vivir en un lugar más cálido/encontrar dónde resguardarme de la lluvia/construir una casa sólida/dormir en un sitio seco/tener un hogar propio/sobrevivir a este invierno/dormir esta noche junto al fuego/encontrar un lugar seguro donde parar/tener una manta gruesa/dejar de dormir a la intemperie/arreglar el tejado/mudarme a una casa más amplia/pasar la noche a salvo de las fieras/encontrar agua limpia/vivir más cerca del agua/tener un rincón resguardado del viento/tener a toda la familia bajo un mismo techo", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "viajar muy lejos/ver cosas que nunca he visto/ver el mar/saber qué hay tras las montañas/ver cómo vive la gente en otros lugares/recorrer el mundo/vislumbrar el futuro/ver con mis propios ojos los lugares de leyenda/ir muy lejos con todos/subir a la montaña más alta/ver dónde acaba el río/ir adonde nadie ha ido/conocer a gente distinta/ver salir el sol sobre el mar/saber lo grande que es el cielo/salir del lugar donde me crie/ver cosas nuevas/vivir una vida distinta de esta", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "ganar más dinero/ahorrar un poco/saldar mis deudas/dejar de preocuparme por el dinero/darle un respiro a mi familia/tener dinero propio/ganar lo suficiente para construir una casa/sacar algo más por mis cosas/hacer algún negocio pequeño/encontrar un trabajo mejor pagado/mandar dinero a casa/hacer una pequeña fortuna/ahorrar para la vejez/vender mis cosas a buen precio/cobrar el jornal que me deben/vivir con un poco más de holgura/dejar de pedir prestado/tener algo de dinero a mano", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "dominar mi trabajo/perfeccionar mi oficio/ser un buen artesano/trabajar rápido y bien/hacer las mejores piezas/terminar pronto mi aprendizaje/dejar satisfecho a mi maestro/hacer un trabajo precioso/llegar a ser de los mejores de mi oficio/dominar este arte/dejar de cometer errores en el trabajo/aprender un oficio nuevo/valerme por mi cuenta/formar buenos aprendices/tener unas manos más hábiles/conocer este oficio a fondo/hacer cosas que la gente admire/ver de un vistazo dónde está el fallo", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "ganar fuerza/fortalecer el cuerpo/cargar con trabajos pesados/correr más rápido/hacer frente a las fieras/proteger a mi familia/recorrer todo este camino de una vez/mover rocas grandes/tener más fuerza en los brazos/trabajar todo el día sin cansarme/tener una fuerza de verdad/hacerme respetar/cargar dos cubos de agua/aguantar más que nadie/trepar al árbol más alto/tensar un arco duro/caminar largas distancias/sacar adelante a esta familia", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "volver a mi tierra/ver una vez más mi vieja casa/volver a ver a mis padres/volver a mis raíces/volver a los lugares de siempre/pisar de nuevo mi tierra/pasar unos días en la vieja casa/ver a la gente de mi tierra/volver a casa por las fiestas/emprender el camino de vuelta/volver pronto a casa/oír el habla de mi tierra/volver a la aldea donde nací/acabar mis días en mi tierra/volver a cuidar las tumbas de mis antepasados/comer la comida de mi tierra/volver junto a los míos/recorrer otra vez el camino de mi casa", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "aprender a escribir mi nombre/aprender a leer y escribir/aprender algo nuevo/entender mejor el mundo/encontrar un buen maestro/conocer las hierbas medicinales/aprender a contar/entender el habla de los forasteros/ver más mundo/aprender a leer el cielo/saber cómo empezó todo/aprender a contar bien una historia/aprender a leer/estudiar con un maestro/saber más/aprender a orientarme/anotar lo que sé/entender cómo funciona el mundo", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "hacer que mi familia se sienta orgullosa de mí/ganarme el respeto de la gente/tener la aprobación de todos/hacerme un nombre/llenar de orgullo a mis padres/impresionar a todo el pueblo/tener buena fama/dejar huella/ganarme la confianza de todos/lograr algo grande/ir con la cabeza bien alta/ganarme a la gente/llegar a ser un líder/llegar a enseñar a otros/recibir un elogio sincero/demostrar a todos lo que valgo/inspirar respeto/honrar a mis antepasados", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "tener unos días tranquilos/llevar una vida estable/mantenerme lejos de líos/estar a solas un rato/dejar de preocuparme/vivir en paz lo que me queda/alejarme del ruido/dormir bien una noche/vivir en un lugar apartado/dejar de ir de aquí para allá/llevar una vida sencilla/tener menos disgustos/vivir sin que nadie me moleste/vivir sin prisas/disfrutar de un poco de paz en casa/dejar a un lado el trabajo/vivir a gusto cada día/vivir sin peleas", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "hacerme mayor pronto/crecer rápido/crecer hasta la altura de papá/convertirme en adulto/tomar mis propias decisiones/salir pronto a abrirme camino/ser tan capaz como mis hermanos mayores/hacer en casa trabajo de mayores/mantenerme por mi cuenta/proteger a mis hermanitos/recibir trato de adulto/irme muy lejos cuando sea mayor/aprender pronto un oficio/llegar a ser alguien importante/crecer con fuerza y salud/dejar de ser el pequeño de la casa/salir con los mayores/hacer lo que hacen los mayores", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "oír un cuento más/jugar un ratito más/chapotear en el río/jugar con mis amigos/subirme a un árbol/cazar mariposas/jugar hasta hartarme/correr fuera todo el día/jugar con todos/ir a ver la fiesta/hacer un gran muñeco de barro/recoger piedras bonitas/jugar con el perrito/esconderme en el pajar/acostarme más tarde/saltar en los charcos bajo la lluvia/oír las historias de los mayores/aprender a silbar", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "esta cacería salga bien/las manadas vuelvan pronto al valle/los peces remonten el río/el bosque dé muchos frutos secos/el fuego siga ardiendo con fuerza/los cazadores vuelvan todos sanos y salvos/la nieve se derrita un poco antes/las aves vuelvan pronto", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "carne de venado asada/raíces asadas/un puñado de nueces/un poco de miel silvestre/un trozo de carne de caza asada/bayas silvestres frescas", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "alcanzar al ciervo herido/cargar la presa hasta el campamento/arrojar mi lanza más lejos que nadie/ahuyentar a los lobos que rondan el campamento/arrastrar un árbol seco entero para el fuego/guiar a todos a través del río crecido/seguir a las manadas días y noches/guardar el fuego toda la noche sin ayuda", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "A los veintiún años le diagnosticaron una enfermedad de la motoneurona y le dieron dos años de vida; vivió más de cincuenta años más.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Ganó tres Mundiales con Brasil y marcó más de setecientos goles en partidos oficiales.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "Condenado en 1952 por homosexualidad, aceptó un tratamiento hormonal para no ir a prisión y murió a los cuarenta y un años.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "Frágil y enfermizo desde niño, pasó casi un año en cama tras un sarampión y murió de cáncer a los treinta y seis años.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Frágil toda su vida y atormentado durante años por una enfermedad pulmonar, murió en París a los treinta y nueve años.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "Medía alrededor de 1,93 m; de joven partía troncos y en su comarca era famoso como buen luchador.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "Solía bromear sobre su propio aspecto, y las caricaturas de su época exageraban con gusto su rostro alargado y enjuto.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Plutarco escribió que su encanto residía más en su conversación y su porte que en su belleza, que no era incomparable.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "En el primer debate televisado, en 1960, su presencia serena ante la cámara impresionó a los telespectadores.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "Su padre lo abandonó y su madre murió cuando era niño; vivió en la pobreza, perdió pronto a su esposa y murió en Baltimore a los cuarenta años.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "Quiero colocar los vasos rituales como lo hacen los mayores", // 想像大人那样摆好祭祀用的礼器
    "Quiero dominar los ritos y la música que estableció el duque de Zhou", // 想把周公定下的礼乐学通
    "Ojalá algún soberano ponga en práctica mis ideas", // 希望有一位国君肯用我的主张
    "Quiero ordenar el Libro de las Odas y el Libro de los Documentos para mis discípulos", // 想把诗书整理好，留给学生们
    "Quiero saber por qué el cielo está tan alto", // 想知道天为什么这么高
    "Quiero leer todos los libros de los archivos reales", // 想读遍守藏室里的典籍
    "Ojalá la gente de este mundo se disputara menos las cosas", // 希望世上的人少一些争夺
    "Quiero cruzar el paso a lomos de mi buey negro e irme a un lugar tranquilo", // 想骑着青牛出关，去一个清静的地方
    "Quiero construir un molinillo de viento que gire de verdad", // 想做一架能转起来的小风车
    "Quiero averiguar de qué está hecha realmente la luz", // 想弄明白光到底是由什么组成的
    "Ojalá este libro explique con claridad las leyes del movimiento", // 希望这本书能把运动的道理讲清楚
    "Quiero llegar al fondo de los casos de moneda falsa de la Casa de la Moneda", // 想把铸币厂的假币案查个清楚
    "Quiero guardar todos los escarabajos y piedras que he recogido", // 想把捡来的甲虫和石头都收好
    "Ojalá en este viaje vea animales que nadie ha visto nunca", // 希望这次出海能看到没见过的动物
    "Ojalá mi salud aguante hasta terminar este libro", // 希望身体能撑到把这本书写完
    "Quiero ver una vez más cómo remueven la tierra las lombrices", // 想再看看蚯蚓是怎么翻土的
    "Quiero aprender a tocar el laúd de mi padre", // 想学会弹父亲的鲁特琴
    "Quiero averiguar por qué la lámpara siempre oscila al mismo ritmo", // 想弄清吊灯为什么摆得一样快
    "Quiero ver bien las montañas de la Luna con el telescopio", // 想用望远镜看清月亮上的山
    "Ojalá la gente entienda este Diálogo", // 希望这部《对话》能让人读明白
    "Quiero ir al templo con mi hermano a escuchar los sutras", // 想跟着哥哥去寺里听经
    "Quiero ir a la India en busca de las verdaderas escrituras", // 想去天竺求取真经
    "Ojalá pueda traducir al chino todas las escrituras que traje", // 希望把带回来的经文都译成汉文
    "Quiero terminar de traducir el Gran Sutra de la Perfección de la Sabiduría antes de irme", // 想在走之前把《大般若经》译完
    "Ojalá mi madre y mis hermanitos sobrevivan a este invierno", // 希望母亲和弟弟们能熬过这个冬天
    "Quiero volver a reunir a mi gente dispersa", // 想把走散的部众重新聚起来
    "Quiero que todas las tribus de la estepa obedezcan una sola orden", // 想让草原上的各部听同一个号令
    "Ojalá mis hijos vivan en paz y no se disputen el kanato", // 希望儿子们和睦，别为汗位相争
    "Quiero salir a cazar a caballo y pasármelo en grande todo el día", // 想骑马打猎，痛痛快快玩一天
    "Quiero ser un buen funcionario que dé al pueblo una vida mejor", // 想做一个让百姓过上好日子的好官
    "Ojalá el norte esté pronto en paz", // 希望北方早日安定下来
    "Ojalá mis hijos sepan conservar lo que hemos construido", // 希望儿子们能守住这份基业
    "Quiero dibujar cómo vuelan los pájaros", // 想把鸟飞起来的样子画下来
    "Quiero aprender bien el oficio en el taller de Verrocchio", // 想在韦罗基奥的作坊里学好手艺
    "Quiero construir una máquina que permita volar a las personas", // 想造出一台能让人飞起来的机器
    "Quiero poner en orden lo que hay en mis cuadernos", // 想把笔记本里的东西整理清楚
    "Quiero ir a casa del cantero a aprender a labrar la piedra", // 想去石匠家里学凿石头
    "Quiero esculpir un David en ese bloque de mármol", // 想把那块大理石雕成大卫
    "Ojalá termine pronto el techo de la Sixtina", // 希望西斯廷的天顶画能早点画完
    "Quiero dar con el diseño justo para la cúpula de San Pedro", // 想把圣彼得大教堂的穹顶设计好
    "Quiero encontrar el palito verde del que me habló mi hermano", // 想找到哥哥说的那根绿色小棒
    "Quiero escribir lo que vi en el campo de batalla", // 想把战场上见到的事写下来
    "Ojalá pueda terminar Guerra y paz sin contratiempos", // 希望《战争与和平》能顺利写完
    "Quiero vivir con sencillez y repartir la tierra entre los campesinos", // 想过简朴的日子，把土地分给农民
    "Quiero meter en un poema la luna que veo", // 想把看到的月亮写进诗里
    "Quiero salir de Shu con mi espada y ver el mundo que hay más allá", // 想仗剑出蜀，去看看外面的天下
    "Ojalá pueda cumplir mis ambiciones en la corte", // 希望能在朝中一展抱负
    "Ojalá me indulten pronto y pueda volver al río", // 希望能早日遇赦，重回江上
    "Quiero escribir un poema sobre el fénix", // 想作一首咏凤凰的诗
    "Quiero subir a la cima del monte Tai y contemplar el paisaje", // 想登上泰山顶看一看
    "Ojalá todos los letrados pobres del mundo tengan un techo bajo el que vivir", // 希望天下的寒士都有屋子住
    "Ojalá la guerra acabe pronto y pueda volver a mi tierra", // 希望战乱早点平息，能回到故乡
    "Quiero ser un hombre recto como Fan Pang", // 想像范滂那样做个正直的人
    "Ojalá mi hermano y yo aprobemos juntos los exámenes esta vez", // 希望这次科举能和弟弟一同考中
    "Ojalá mi familia también pueda vivir tranquila en Huangzhou", // 希望家人在黄州也能过得安稳
    "Ojalá algún día pueda volver de Hainan a las Llanuras Centrales", // 希望有一天能从海南回到中原
    "Quiero aprenderme de memoria todos los poemas del estudio de mi padre", // 想把父亲书房里的诗词都背下来
    "Quiero catalogar con Mingcheng nuestros bronces e inscripciones en piedra", // 想和明诚一起把金石收藏整理好
    "Ojalá pueda salvar esos libros y pinturas de la guerra", // 希望在战乱里保住那些书画
    "Ojalá aún podamos recuperar los tesoros que perdimos", // 希望那些走散的旧物还能找回来
    "Quiero leer más libros antiguos con mi padre", // 想跟着父亲多读些古书
    "Quiero recorrer todo el país y anotar las viejas historias que cuentan los ancianos", // 想走遍天下，把老人们讲的旧事都记下来
    "Quiero soportar esta humillación y terminar mi historia", // 想忍下这份屈辱，把史书写完
    "Ojalá este libro se guarde a salvo en las montañas y llegue a las generaciones futuras", // 希望这部书能藏之名山，传给后人
    "Quiero subir al monte con mi padre para aprender a reconocer las hierbas", // 想跟着父亲去认山上的草药
    "Ojalá apruebe esta vez el examen provincial", // 希望这次乡试能考中
    "Quiero corregir, uno por uno, los remedios que los libros antiguos describen mal", // 想把古书里写错的药一味味改过来
    "Ojalá se imprima pronto el Compendio de materia médica", // 希望《本草纲目》能早日刻印出来
    "Quiero saber cuánto camino recorrió mi padre hasta La Meca", // 想知道父亲去麦加走过的路有多远
    "Ojalá pueda ganar méritos al lado del príncipe de Yan", // 希望能在燕王身边立下功劳
    "Ojalá la flota tenga esta vez un viaje seguro hasta el océano Occidental", // 希望船队这次下西洋一路平安
    "Quiero navegar una vez más por el océano Occidental y llegar aún más lejos", // 想再下一次西洋，去更远的地方
    "Quiero leer los clásicos chinos con mi hermano", // 想和哥哥一起读汉文典籍
    "Quiero escribir, capítulo a capítulo, la historia que llevo dentro", // 想把心里的故事一卷一卷写下来
    "Ojalá en la corte dejen de decir que presumo de erudición", // 希望宫里的人别再议论我卖弄学问
    "Quiero aprender a tener una buena caligrafía", // 想学会写一手好字
    "Quiero ir a Edo y ganarme la vida escribiendo haikai", // 想到江户去，靠写俳谐过日子
    "Quiero caminar hasta Ōshū y convertir en versos todo lo que vea", // 想一路走到奥州，把见到的都写成句子
    "Quiero dibujar todo lo que veo", // 想把看到的每样东西都画下来
    "Ojalá se venda mi primera serie de grabados", // 希望画的第一套版画能卖出去
    "Quiero dibujar cien cosas distintas para que sepan que puedo dibujarlo todo", // 想画一百种不同的东西，让人知道我什么都能画
    "Ojalá el cielo me conceda cinco años más para llegar a ser un verdadero pintor", // 希望老天再给我五年，好成为真正的画工
    "Quiero aprenderme bien todas las escrituras que he estudiado", // 想把学过的经文都背熟
    "Ojalá llegue sano y salvo a La Meca en peregrinación", // 希望能平安走到麦加朝觐
    "Quiero ver los países más lejanos de Oriente", // 想去看看东方最远的那些国家
    "Ojalá pueda ejercer tranquilamente de juez en mi tierra", // 希望在故乡安安稳稳做个法官
    "Quiero conseguir más libros prestados y leerlos de noche a la luz del fuego", // 想借到更多的书，晚上在火光下读
    "Quiero estudiar Derecho por mi cuenta y hacerme abogado", // 想自学法律，当一名律师
    "Ojalá este país no se divida", // 希望这个国家不要分裂
    "Ojalá el Norte y el Sur se reconcilien cuando acabe la guerra", // 希望战争结束以后，南北能重新和好
    "Quiero cuidar de los enfermos del pueblo", // 想照顾村里生病的人
    "Ojalá mi familia me deje estudiar enfermería", // 希望家里人能答应我去学护理
    "Ojalá mueran menos soldados heridos en el frente", // 希望前线的伤兵能少死一些
    "Quiero que todos los hospitales estén limpios y luminosos", // 想让每家医院都干净明亮
    "Quiero que mi niñera me cuente otro cuento antiguo", // 想再听奶娘讲一个老故事
    "Ojalá termine pronto mi destierro y pueda volver a San Petersburgo", // 希望能早日结束流放，回到彼得堡
    "Quiero terminar como es debido La hija del capitán", // 想好好写完《上尉的女儿》
    "Quiero ser pintor como mi padre", // 想像父亲一样当个画家
    "Quiero ir a Florencia a ver las pinturas de Leonardo y Miguel Ángel", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "Ojalá las obras de la basílica que me encargó el papa avancen sin problemas", // 希望教皇交代的大教堂工程能顺利进行
    "Quiero vivir para siempre en nuestra gran casa de Nankín", // 想一直住在南京的大宅子里
    "Quiero escribir las personas y los sucesos de mi infancia", // 想把小时候那些人和事都记下来
    "Ojalá pueda terminar los últimos capítulos de Sueño en el pabellón rojo", // 希望《石头记》能写完最后几回
    "Quiero leer todos los libros de casa, uno por uno", // 想把屋里的书一本本读完
    "Quiero reunir a hombres sabios para estudiar juntos", // 想召集有学问的人一起做学问
    "Quiero crear una escritura que la gente sencilla pueda aprender con facilidad", // 想造出一套百姓容易学会的文字
    "Ojalá mi madre no tenga que trabajar tanto", // 希望母亲不要太辛苦
    "Quiero ir a Japón a estudiar ciencia militar", // 想去日本学军事
    "Ojalá triunfe esta revolución", // 希望这场革命能成功
    "Ojalá todos los cadetes lleguen a ser buenos oficiales", // 希望军校的学生们都能成才
    "Ojalá termine pronto la Expedición al Norte", // 希望北伐能早日结束
    "Ojalá el país se unifique pronto y viva en paz", // 希望国家能早日统一安定
    "Ojalá ganemos pronto esta guerra", // 希望这场战争早点胜利
    "Quiero volver una vez más a mi vieja casa de Xikou", // 想再回一趟溪口老家
  ],
  famousWishes: [
    "Quiero saber por qué el molino de viento nunca deja de girar", // 想知道风车为什么一直转个不停
    "Ojalá pueda leer en paz todos los libros de Cambridge", // 希望能在剑桥安安静静读完所有的书
    "Quiero averiguar por qué la Luna no se cae", // 想弄明白月亮为什么不会掉下来
    "Ojalá nadie en la Casa de la Moneda vuelva a atreverse a falsificar una moneda", // 希望铸币厂里再也没有人敢造假币
    "Quiero averiguar por qué la aguja de la brújula siempre señala al norte", // 想弄清指南针里那根针为什么总指着北边
    "Quiero alcanzar un rayo de luz y ver cómo es", // 想追上一束光，看看它是什么样子
    "Ojalá los físicos se tomen en serio mis ideas sobre la luz, el espacio y el tiempo", // 希望物理学界能认真看待我关于光和时空的想法
    "Ojalá el mundo deje de usar la ciencia para fabricar armas que matan", // 希望世上的人别再用科学去造杀人的武器
    "Quiero aprender cómo colocan los mayores los vasos para los ritos", // 想学大人们祭祀时摆放礼器的样子
    "Ojalá llegue a dominar todos los ritos y la música de los antiguos", // 希望能把古时候的礼乐都学明白
    "Ojalá todo el que venga a aprender, sea rico o pobre, se marche sabiendo más", // 希望来求学的人不论贫富都能学到东西
    "Ojalá algún soberano gobierne su Estado siguiendo mis enseñanzas", // 希望有一位国君肯用我的主张治理国家
    "Quiero meter en mis cajas todos los escarabajos del jardín", // 想把院子里所有的甲虫都收进盒子里
    "Ojalá este viaje alrededor del mundo no me tenga mareado todo el camino", // 希望这趟环球航行别让我晕船晕到底
    "Quiero entender por qué los pinzones de las Galápagos tienen picos tan distintos", // 想弄明白加拉帕戈斯的雀鸟嘴巴为什么各不相同
    "Ojalá todos mis hijos crezcan sanos y salvos", // 希望孩子们都能平平安安长大
    "Quiero saber por qué funcionan las hierbas que mi padre da a los enfermos", // 想知道父亲给病人用的草药为什么管用
    "Ojalá aprenda todo el saber del mundo con el mejor de los maestros", // 希望能跟着最好的老师，把世间的学问都学到手
    "Ojalá los alumnos del Liceo clasifiquen y registren todas las cosas del mundo", // 希望吕克昂学园的学生们能把世间万物都分门别类记下来
    "Ojalá los atenienses no vuelvan a tratar a la filosofía como trataron a Sócrates", // 希望雅典人别再像对待苏格拉底那样对待哲学
    "Quiero que mi padre me enseñe a esculpir personas en la piedra", // 想跟着父亲学会把石头雕成人的样子
    "Ojalá consiga averiguar qué sabe de verdad una persona", // 希望能问出一个人真正知道些什么
    "Ojalá vuelva de la guerra y pueda discutir otra vez en el ágora", // 希望打完仗还能回到广场上和人辩论
    "Ojalá los jóvenes de Atenas sigan preguntándose qué es la justicia", // 希望雅典的年轻人继续追问什么才是正义
    "Quiero saber por qué la lámpara de la iglesia tarda lo mismo en cada vaivén", // 想知道教堂里的吊灯为什么来回摆得一样快
    "Ojalá mi padre deje de obligarme a estudiar medicina", // 希望父亲别逼我去学医
    "Quiero saber si una piedra que cae y una estrella que se mueve obedecen la misma ley", // 想弄明白石头落下和星星运行是不是一个道理
    "Ojalá termine mi libro sobre el movimiento aunque esté bajo arresto domiciliario", // 希望在软禁中也能把关于运动的书写完
    "Quiero ganar en la palestra a los chicos mayores que yo", // 想在摔跤场上赢过年纪比我大的孩子
    "Ojalá llegue al fondo de las cosas preguntando, como hacía Sócrates", // 希望能像苏格拉底那样把道理追问到底
    "Ojalá mi Academia forme a personas que sepan de verdad gobernar", // 希望我的学园能培养出真正懂得治理的人
    "Ojalá el tirano de Siracusa escuche una sola palabra sobre la justicia", // 希望叙拉古的君主能听进一句关于正义的话
    "Quiero que mi padre me cuente más historias de Voltaire", // 想听父亲讲更多伏尔泰的故事
    "Ojalá la familia de Jenny acepte nuestra boda", // 希望燕妮的家人能答应我们的婚事
    "Ojalá este invierno tengamos dinero para carbón y pan", // 希望这个冬天家里有钱买煤和面包
    "Ojalá termine este libro para que los obreros vean con claridad su situación", // 希望写完这部书，让工人们看清自己的处境
    "Quiero saber para qué sirven los instrumentos de vidrio del armario de mi padre", // 想认识父亲柜子里那些玻璃仪器
    "Ojalá pueda estudiar en París y algún día hacer ciencia de verdad", // 希望能去巴黎读书，将来做真正的科学研究
    "Ojalá se pueda purificar esa pizca de sustancia que brilla en el cobertizo", // 希望棚屋里那一点点发光的东西能被提纯出来
    "Ojalá el radio sirva para curar a la gente", // 希望镭能用来给人治病
    "Quiero saber por qué el agua siempre corre hacia abajo", // 想知道水为什么总往低处流
    "Ojalá las tablillas de bambú del archivo se conserven para siempre", // 希望守藏室里的竹简都好好保存下去
    "Ojalá en el mundo haya menos codicia y más contento", // 希望世上少一些争抢，多一些知足
    "Quiero cruzar el paso a lomos de mi buey y ver las montañas del oeste", // 想骑着青牛出关，去看看西边的山
    "Quiero construir un molinillo que gire con el aleteo de los escarabajos", // 想做一个靠金龟子拍翅膀转动的小风车
    "Quiero construir un motor que gire sin conmutador", // 想造出一台不用换向器也能转起来的电动机
    "Ojalá la corriente alterna ilumine una ciudad entera", // 希望交流电能点亮整座城市
    "Ojalá alguien me pague para hacer realidad la transmisión inalámbrica de energía", // 希望有人肯出钱，让我把无线输电的设想变成真的
    "Quiero dibujar en la arena el círculo más redondo", // 想在沙地上画出最圆的圆
    "Ojalá pueda escribirme con los sabios de Alejandría", // 希望能去亚历山大城和那里的学者通信
    "Quiero saber cuánta plata han mezclado en la corona de oro del rey", // 想知道国王的金冠里到底掺了多少银
    "Ojalá los romanos no pisoteen las figuras que he dibujado en el suelo", // 希望罗马人别踩坏我画在地上的图形
    "Quiero librar una batalla de bolas de nieve con mi hermano y ganarla", // 想和哥哥在院子里打一场雪仗并且赢下来
    "Ojalá algún día ascienda en el ejército por mis propios méritos", // 希望将来凭自己的本事在军中出人头地
    "Ojalá después de esta batalla el Ejército de Italia tenga comida y ropa", // 希望这一仗过后，意大利的军队能吃饱穿暖
    "Ojalá pueda ver a mi hijo una vez más", // 希望能再见儿子一面
    "Quiero montar el caballo más rápido de mi tío", // 想骑上叔叔那匹最快的马
    "Ojalá llegue paso a paso al consulado de Roma", // 希望能在罗马一步步当上执政官
    "Ojalá toda Roma quiera leer mi relato de la guerra de las Galias", // 希望高卢的战事写成书后罗马人都愿意读
    "Ojalá el Senado vea que actúo por el bien de Roma", // 希望元老院能看清我是为了罗马
    "Quiero montar el caballo negro que nadie logra domar", // 想把那匹谁都驯不了的黑马骑上
    "Ojalá mi maestro Aristóteles me cuente más historias de Homero", // 希望亚里士多德老师多讲讲荷马的故事
    "Ojalá el ejército que dejó mi padre quiera seguirme", // 希望父亲留下的军队愿意跟着我走
    "Ojalá mis soldados marchen conmigo un poco más hacia el este", // 希望将士们再陪我往东走一段路
    "Quiero formar a mis soldaditos de juguete en el mayor orden de batalla", // 想把我的玩具士兵排成最大的阵
    "Ojalá cada discurso que dé en los Comunes convenza a alguien", // 希望我在下议院的每一次演讲都能说服人
    "Ojalá la pintura despeje un poco la sombra de mi mente", // 希望画画能让我心里的阴影散开一点
    "Ojalá Gran Bretaña y sus aliados logren que el mundo siga siendo libre", // 希望英国和盟友能守住一个自由的世界
    "Quiero ir con mi tío abuelo César a ver un triunfo", // 想跟舅公恺撒一起去看凯旋式
    "Ojalá consiga justicia para mi padre adoptivo y ponga fin a las luchas de Roma", // 希望能替养父讨回公道，结束罗马的内乱
    "Ojalá Roma no vuelva a sufrir una guerra civil", // 希望罗马从此不再有内战
    "Ojalá quien me suceda sepa conservar esta paz", // 希望接班的人能守住这份和平
    "Quiero jugar todo el día con mi perrito Dash", // 想和我的小狗达什玩一整天
    "Ojalá tenga un dormitorio para mí sola cuando sea reina", // 希望当上女王以后能有一间自己的卧室
    "Ojalá Alberto esté siempre a mi lado", // 希望阿尔伯特能一直陪在我身边
    "Ojalá todos mis hijos estén a salvo", // 希望孩子们都能平安
    "Quiero aprender latín y francés mejor que mis preceptores", // 想把拉丁文和法文都学得比老师还好
    "Ojalá salga con bien de los años del reinado de mi hermana", // 希望能平平安安熬过姐姐在位的这些年
    "Ojalá los ingleses dejen de matarse entre sí por la fe", // 希望英格兰不再因为信仰互相残杀
    "Ojalá nuestra flota logre contener a los españoles", // 希望舰队能挡住西班牙人
    "Quiero arreglar la vieja barca del estanque y hacerla navegar", // 想把池塘里那条旧船修好开出去
    "Ojalá aprenda a construir barcos en los astilleros holandeses", // 希望在荷兰的船厂里学会造船
    "Ojalá pueda levantar en este pantano una ciudad abierta al mar", // 希望在这片沼泽上建起一座面向大海的城市
    "Ojalá mis reformas no se abandonen cuando yo muera", // 希望我的改革在我死后不会被丢掉
    "Quiero leer todos los libros en alemán y en francés", // 想把德语、法语的书都读一遍
    "Ojalá me haga un sitio en la corte y nadie vuelva a menospreciarme", // 希望能在宫里站稳脚跟，别再被人看不起
    "Ojalá las leyes del imperio puedan escribirse con más justicia", // 希望帝国的法律能写得更公正
    "Ojalá mi nieto sepa llevar esta carga", // 希望孙子能接好这副担子
    "Quiero ir de caza con mi padre y no caerme del caballo", // 想跟父亲去打猎，骑在马上不掉下来
    "Ojalá francos y lombardos acepten por igual mi gobierno", // 希望法兰克人和伦巴第人都服我统治
    "Ojalá aprenda a escribir en la escuela de Aquisgrán", // 希望在亚琛的学校里学会写字
    "Ojalá mis hijos no se peleen por el reparto de las tierras", // 希望儿子们别为了分地互相打起来
    "Quiero cabalgar por los bosques de la finca hasta que anochezca", // 想在庄园的树林里骑马骑到天黑
    "Ojalá Prusia tenga la última palabra entre los estados alemanes", // 希望普鲁士在德意志诸邦中说话算数
    "Ojalá los estados alemanes se conviertan en una sola nación", // 希望德意志的邦国能合成一个国家
    "Ojalá el joven emperador no eche a perder la paz que tanto me costó mantener", // 希望年轻的皇帝别把我苦心维持的和平弄丢
    "Quiero dormir en el suelo y vestir ropa basta como mi maestro", // 想像老师那样睡在地上、穿粗布衣
    "Ojalá aprenda bien la filosofía y no sea solo un príncipe", // 希望能把哲学学好，而不只是当个皇子
    "Ojalá la peste abandone pronto Roma", // 希望瘟疫快点离开罗马
    "Ojalá en mi tienda junto al Danubio encuentre la calma para escribir unas líneas", // 希望在多瑙河边的营帐里还能静下心写几行字
    "Quiero que José me enseñe a cepillar una tabla hasta dejarla lisa", // 想跟着约瑟学会刨平一块木板
    "Ojalá pueda escuchar a más maestros en el Templo", // 希望在圣殿里多听几位老师讲经
    "Ojalá los pobres, los enfermos y los despreciados encuentren consuelo", // 希望穷人、病人和被看不起的人都能得到安慰
    "Ojalá mis discípulos se amen unos a otros", // 希望门徒们彼此相爱
    "Quiero saber por qué los pájaros tienen que comerse los gusanitos que salen al arar los campos", // 想知道田里被翻出来的小虫为什么要被鸟吃掉
    "Ojalá también vivan bien los que están fuera de los muros del palacio", // 希望宫墙外面的人也都过得好
    "Quiero encontrar un camino para que la gente se libre del sufrimiento de la vejez, la enfermedad y la muerte", // 想找到让人不再受生老病死之苦的道路
    "Ojalá mis discípulos se apoyen en la enseñanza y en nadie más", // 希望弟子们依法而行，不依赖任何人
    "Quiero cantar en el coro más fuerte que nadie", // 想在唱诗班里唱得比谁都响
    "Ojalá encuentre en el monasterio el camino hacia el perdón de Dios", // 希望能在修道院里找到让上帝宽恕我的路
    "Ojalá todo el mundo pueda entender estas tesis", // 希望大家都能读懂这些论纲
    "Ojalá los campesinos de los pueblos puedan leer la Biblia en su propia lengua", // 希望村里的农夫也能读到自己语言的圣经
    "Quiero ir con mamá a llevarles comida a los vecinos", // 想跟着妈妈去给邻居送吃的
    "Ojalá pueda entregar mi vida entera a quienes necesitan ayuda", // 希望能把一生都献给需要帮助的人
    "Ojalá nadie muera solo en las calles de Calcuta", // 希望加尔各答街头没有人孤零零地死去
    "Ojalá alguien abrace a cada niño abandonado", // 希望每一个被丢下的孩子都有人抱一抱
    "Quiero leer todos los libros de guerra del estudio de mi tío", // 想把叔父书房里的兵书都读一遍
    "Ojalá, mientras cultivo y leo en Longzhong, sepa ver hacia dónde va el reino", // 希望在隆中种田读书，也能看清天下大势
    "Ojalá esté a la altura de la bondad del señor que vino tres veces a mi choza", // 希望不负先生三顾茅庐的情义
    "Ojalá no falte el grano para la campaña del norte", // 希望北伐的粮草能接济得上
    "Quiero aprender el oficio de mi padre, que hace tiendas de campaña", // 想学会父亲缝帐篷的手艺
    "Ojalá en cada ciudad del camino haya gente dispuesta a escuchar", // 希望路上遇到的每座城都有人愿意听
    "Ojalá esta carta llegue sin percances a Corinto", // 希望这封信能平平安安送到哥林多
    "Quiero que los mercaderes me canten canciones de Francia", // 想听商人们讲法兰西那边的歌
    "Ojalá pasen pronto mis días como prisionero de guerra", // 希望战俘营里的日子快点过去
    "Ojalá sepa tratar a los leprosos como a hermanos", // 希望能像对待兄弟一样对待麻风病人
    "Quiero cantarle una canción al sol, a la luna y a los pájaros", // 想对着太阳、月亮和鸟儿唱一首歌
    "Quiero leer los sutras en el templo como mi hermano", // 想像哥哥一样在寺里读经
    "Ojalá pueda ir a la India y traer las verdaderas escrituras", // 希望能到天竺取回真正的经书
    "Ojalá llegue a dominar en Nalanda todos los sutras y tratados", // 希望在那烂陀寺把经论都学通
    "Ojalá pueda traducir al chino todos los rollos que traje", // 希望把带回来的经卷都译成汉文
    "Quiero ir con mamá al templo a oír cantar a los monjes", // 想跟着母亲去庙里听和尚念经
    "Ojalá pueda formar un ejército moderno capaz de combatir de verdad", // 希望能练成一支真正能打仗的新式军队
    "Ojalá todos los cadetes de Whampoa lleguen a ser buenos oficiales", // 希望黄埔的学生都能成为好军官
    "Ojalá vuelva a ver Xikou antes de morir", // 希望有生之年还能回到溪口看看
    "Ojalá terminen pronto mis días como rehén en Zhao", // 希望在赵国当人质的日子早点结束
    "Ojalá Qin acabe con los otros seis reinos", // 希望秦国能扫平六国
    "Ojalá se unifiquen en todo el reino el ancho de los carros, la escritura y las medidas", // 希望天下的车轨、文字和度量都能统一
    "Ojalá los alquimistas encuentren de verdad el elixir de la inmortalidad", // 希望方士们真能找到长生不老的仙药
    "Quiero que mi padre me enseñe a disparar flechas a caballo", // 想跟父亲学会在马背上射箭
    "Ojalá mi madre y mis hermanos sobrevivan a este invierno", // 希望母亲和弟弟们熬过这个冬天
    "Ojalá todos los clanes mongoles me acepten como su kan", // 希望蒙古各部都愿意奉我为汗
    "Ojalá las tribus de la estepa dejen de saquearse unas a otras", // 希望草原上的部落不再互相劫掠
    "Quiero anotar todas las historias de guerra que cuentan mis mayores", // 想把家里长辈讲的兵法故事都记下来
    "Ojalá pueda hacer que el enemigo se retire sin librar batalla", // 希望能不战而让敌人退兵
    "Ojalá el rey de Wu lea con atención mis trece capítulos", // 希望吴王肯认真读一读我写的十三篇
    "Quiero volver a los montes y vivir en calma", // 想回到山林里清清静静过日子
    "Quiero leer los libros de historia del estudio de mi padre", // 想读父亲书房里的史书
    "Ojalá pueda seguir leyendo cuando entre en palacio", // 希望进宫以后还能有读书的机会
    "Ojalá vuelva a palacio y nunca más esté a merced de nadie", // 希望能回到宫里，再也不任人摆布
    "Ojalá nadie rechace mi gobierno por ser mujer", // 希望天下人不因为我是女子就不服
    "Quiero que el viejo soldado del pueblo me hable de los Taiping", // 想听村里的老兵讲太平天国的故事
    "Ojalá llegue a dominar el saber de Occidente", // 希望把西洋的学问学到手
    "Ojalá, además de ejercer la medicina, pueda hacer algo grande por mi país", // 希望行医之余能为国家做点大事
    "Ojalá después de la revolución todos vivan bien", // 希望革命以后人人都能过上好日子
    "Quiero entender lo que enseñan los Anales de Primavera y Otoño", // 想读懂《春秋》里讲的道理
    "Ojalá los tres hermanos vivamos y muramos juntos y nunca nos traicionemos", // 希望兄弟三人同生共死，永不相负
    "Ojalá pueda defender Jingzhou y no defraudar la confianza de mi hermano mayor", // 希望守住荆州，不负大哥所托
    "Quiero aprenderme de memoria las escrituras en la mezquita de Damasco", // 想在大马士革的清真寺里把经文背熟
    "Ojalá pueda unir a los musulmanes de Egipto y Siria", // 希望把埃及和叙利亚的穆斯林团结在一起
    "Ojalá la gente de Jerusalén esté a salvo, sea cual sea su fe", // 希望耶路撒冷的百姓不论信什么都能平安
    "Ojalá se mantenga la tregua con Corazón de León", // 希望和狮心王的这份和约能维持下去
    "Quiero salir a cazar a caballo en vez de quedarme en casa con los libros", // 想骑马出去打猎，不想待在家里读书
    "Ojalá sea un buen funcionario y los poderosos de Luoyang no se atrevan a saltarse la ley", // 希望当个好官，让洛阳的豪强不敢违法
    "Ojalá las colonias agrícolas militares den de comer al pueblo", // 希望屯田能让百姓有饭吃
    "Ojalá pueda poner en orden el norte después de lo de los Acantilados Rojos", // 希望赤壁之后还能整顿好北方
    "Quiero entrenar hasta poder tensar un arco de trescientos jin", // 想练到能拉开三百斤的硬弓
    "Ojalá esté a la altura de las cuatro palabras que mi madre me tatuó en la espalda", // 希望不负母亲刺在我背上的四个字
    "Ojalá pueda llegar directo hasta Huanglong y traer de vuelta a los dos emperadores", // 希望能直捣黄龙，迎回二帝
    "Ojalá los que vengan después sepan por qué luchó el ejército de los Yue", // 希望后人知道岳家军的心意
    "Quiero galopar por las praderas con la caballería de mi padre", // 想跟父亲的骑兵一起去草原上跑马
    "Ojalá pueda ayudar a mi padre a pacificar el reino", // 希望能帮父亲平定天下
    "Ojalá sepa escuchar las duras verdades de Wei Zheng", // 希望能听得进魏征那些逆耳的话
    "Ojalá mis hijos nunca se enfrenten entre sí como lo hicimos mis hermanos y yo", // 希望太子们不要像我们兄弟那样相残
    "Quiero competir con mis hermanos a ver qué flecha llega más lejos", // 想和哥哥们比赛谁的箭射得远
    "Ojalá gobierne bien las Llanuras Centrales a la manera china", // 希望能用汉人的办法治理好中原
    "Ojalá vengan embajadores de todas las tierras cuando esté construida la nueva capital", // 希望大都建成以后各国的使者都来朝见
    "Ojalá mi nieto sepa continuar lo que he construido", // 希望皇孙能接好这份基业
    "Quiero que los pastores me hablen de las tierras de más allá de las montañas", // 想听牧人们讲山那边的故事
    "Ojalá los pueblos que conquiste puedan seguir viviendo según sus propias costumbres", // 希望被我征服的人也能照自己的习俗过日子
    "Ojalá mi tumba sea sencilla y austera", // 希望我的陵墓简单朴素就好
    "Quiero disfrazarme de forma extraña e ir al pueblo a asustar a los mayores", // 想穿得怪模怪样到镇上去吓唬大人
    "Ojalá entre pronto en la capital y gobierne el reino", // 希望能早日进京，号令天下
    "Ojalá el reino se unifique pronto y nadie muera de hambre al borde del camino", // 希望天下早日统一，不再有人饿死在路边
    "Quiero seguir a los cómicos ambulantes y ver cómo actúan", // 想跟着巡回剧团去看他们怎么演戏
    "Ojalá me abra camino en los teatros de Londres", // 希望能在伦敦的剧院里闯出一条路
    "Ojalá el nombre de Hamnet perdure en las obras que escribo", // 希望哈姆内特的名字能留在我写下的戏里
    "Ojalá pueda vivir tranquilo cuando vuelva a casa, a Stratford", // 希望回到斯特拉福德以后，能安安静静过日子
    "Quiero saber cómo sostienen las alas a un pájaro", // 想知道鸟的翅膀是怎么把它托起来的
    "Ojalá el maestro Verrocchio me deje pintar el ángel del cuadro", // 希望韦罗基奥师傅让我画画里的那个天使
    "Ojalá mis cuadernos consigan captar el agua, el cuerpo y las máquinas", // 希望我的笔记本能把水流、人体和机器都画下来
    "Ojalá pueda mejorar todavía un poco el retrato de la dama", // 希望那幅女士的画像能再改好一点
    "Ojalá esta noche mi padre no me saque otra vez de la cama para practicar", // 希望父亲今晚别再逼我半夜起来练琴
    "Ojalá aprenda bien composición con Haydn en Viena", // 希望到维也纳以后能跟海顿学好作曲
    "Ojalá dejen pronto de zumbarme los oídos", // 希望耳朵里的嗡嗡声快点停下来
    "Ojalá el público sienta la alegría de esta sinfonía coral", // 希望听众们能懂这首合唱里的欢乐
    "Quiero que toda Europa me oiga tocar", // 想让全欧洲的人都听听我弹琴
    "Ojalá pueda vivir libre en Viena escribiendo música", // 希望能在维也纳靠写曲子过上自由的日子
    "Ojalá el teatro se llene en el estreno de mi nueva ópera", // 希望新歌剧首演时剧场坐满观众
    "Ojalá me haya curado cuando termine el Réquiem", // 希望安魂曲写完的时候我的病也好了
    "Quiero pasear por los campos todo el día y ver trabajar a los campesinos", // 想在田野里走一整天，看农夫们干活
    "Ojalá sea un buen predicador entre los mineros", // 希望能在矿工们中间当个好传道人
    "Ojalá Theo reciba mi carta y sepa que estoy pintando", // 希望提奥收到我的信，知道我在画画
    "Ojalá la casa amarilla de Arlés se llene de amigos pintores", // 希望阿尔勒的黄房子里能住满画家朋友
    "Quiero hacerme a la mar con los barcos del puerto de Génova", // 想跟着热那亚港口的船出海
    "Ojalá algún rey me pague la travesía hacia el oeste", // 希望有位国王肯资助我向西航行
    "Ojalá esta ruta hacia el oeste lleve a las Indias", // 希望这条西去的航路能通到印度
    "Ojalá la Corona cumpla lo que me prometió", // 希望国王兑现给我的承诺
    "Quiero liberar las figuras que se esconden en la piedra", // 想把藏在石头里的人像凿出来
    "Ojalá este bloque de mármol que nadie quería se convierta en David", // 希望这块没人要的大理石能变成大卫
    "Ojalá la tumba del papa se termine algún día según mi diseño", // 希望教皇的陵墓有一天能照我的设计完成
    "Ojalá la cúpula de San Pedro se termine aunque yo ya no esté", // 希望圣彼得大教堂的穹顶在我死后也能建成
    "Quiero copiar y aprender cada buena pieza que oiga", // 想把听到的每一首好曲子都抄下来学会
    "Ojalá arreglen el órgano de la iglesia para poder tocarlo como se merece", // 希望教堂的管风琴能修好，让我好好弹一弹
    "Ojalá los niños de la Escuela de Santo Tomás canten afinados esta cantata", // 希望托马斯学校的孩子们能唱准这首康塔塔
    "Quiero escribir poemas como los de Virgilio", // 想写出像维吉尔那样的诗
    "Ojalá algún día pueda volver a Florencia", // 希望有一天还能回到佛罗伦萨
    "Ojalá termine esta Comedia y escriba también el Paraíso", // 希望写完这部喜剧，把天国也写进去
    "Ojalá a mamá se le cure la voz y pueda volver a cantar en el escenario", // 希望妈妈的嗓子快点好起来，还能上台唱歌
    "Ojalá la compañía de Karno me lleve de gira a Estados Unidos", // 希望卡尔诺剧团带我去美国巡演
    "Ojalá el pequeño vagabundo del bastón haga reír a todo el mundo", // 希望那个拄拐杖的小流浪汉能逗笑所有人
    "Ojalá pueda volver a Estados Unidos una vez más a recoger un premio", // 希望还能回到美国领一次奖
    "Ojalá mi padre y mi tío me hablen de Oriente cuando vuelvan", // 希望父亲和叔叔从东方回来时给我讲讲那边的事
    "Ojalá algún día lleve a Venecia las maravillas de Oriente", // 希望有一天能把东方的见闻带回威尼斯
    "Ojalá pueda poner en un libro todo lo que vi en Oriente", // 希望把在东方看到的一切都写成书
    "Ojalá la gente deje de decir que mis historias son mentira", // 希望人们别再说我讲的都是胡话
    "Quiero encontrar el palito verde que, según mi hermano, guarda el secreto para que todos sean felices", // 想找到哥哥说的那根刻着让人人幸福的秘密的绿棍子
    "Ojalá mis libros ayuden a la gente a entender cómo vivir", // 希望我写下的书能让人明白该怎样生活
    "Quiero dejar la finca y vivir de la forma más sencilla", // 想离开庄园，去过最简单的日子
    "De mayor quiero pilotar aviones como esos pilotos", // 想长大以后像那些飞行员一样开飞机
    "Ojalá algún día pilote un caza de verdad", // 希望有一天能开上真正的战斗机
    "Ojalá pueda seguir volando después de volver del espacio", // 希望从太空回来以后还能继续飞
    "Ojalá el entrenamiento que me espera salga bien", // 希望接下来的训练能顺利完成
    "Ojalá cada paso de este vuelo salga según lo previsto", // 希望这次飞行时，每一步都能按计划做完
    "Ojalá estas cuentas me muestren por qué cambian los precios", // 希望能从这些账目里看清价格为什么会变
    "Quiero entender por qué la misma cosa cuesta más en un mercado que en otro", // 想弄清为什么同一种东西在两处市场卖得不一样贵
    "Ojalá quienes estudien estas cuestiones después de mí vuelvan a calcularlas con nuevas pruebas", // 希望后来研究这些问题的人，能用新的证据再算一遍
    "Ojalá quien tome el relevo continúe este trabajo", // 希望接手的人能把这项工作接着做下去
    "Quiero entender por qué las sombras se arrastran por el suelo a lo largo del día", // 想弄明白影子为什么会在一天里慢慢移过去
    "Quiero un sitio tranquilo donde resolver problemas y tomar mis notas", // 想找一个能安静算题和记笔记的地方
    "Ojalá alguien me deje continuar con el trabajo que tengo entre manos", // 希望有人愿意让我继续做手头的研究
    "Ojalá el resultado salga igual cuando lo calcule de otra forma", // 希望换个办法以后，算出来的结果也一样
    "Ojalá entienda por qué estos dos resultados que parecen ajenos van juntos", // 希望我能弄清这两条看起来无关的结论为什么能连在一起
    "Ojalá el resultado de hoy se pueda reproducir una vez más", // 希望今天的结果可以再做出来一次
    "Ojalá esta vez pueda copiar unos cuantos pasajes más que merezcan conservarse", // 希望这次能多抄几段想留下来的文字
    "Ojalá alguien lea con paciencia estos capítulos que he escrito", // 希望写下来的这些篇章能有人耐心读一读
    "Ojalá conozca a alguien que me deje hacer un trabajo de verdad", // 希望能遇到一位愿意让我做实事的人
    "Quiero grabarme un poco mejor en la memoria el pasaje que oí hoy", // 想把今天听来的那段话再记牢一点
    "Ojalá consiga que estos pasos de baile salgan firmes y ligeros", // 希望能把这段舞步练得又稳又轻
    "Quiero bailar una vez más la pieza que ensayé hace tiempo", // 想把以前练过的那段舞再跳一次
    "Quiero sacar un poco más de la forma que aún se esconde en la piedra", // 想把石料里还没露出来的形体再理清一点
    "Ojalá averigüe dónde beber y descansar en el próximo tramo del camino", // 希望探清下一段陆路上哪里能饮水和歇脚
    "Quiero hacer el telégrafo más rápido y mejor", // 想把电报机改得又快又好
    "Ojalá la luz eléctrica llegue a todos los hogares", // 希望电灯能走进每一户人家
    "Ojalá las plantas del caucho puedan crecer en suelo estadounidense", // 希望橡胶草能在美国的土地上长起来
    "Ojalá no sean ciertos los dos años que me dieron los médicos", // 希望医生说的两年不是真的
    "Ojalá los agujeros negros desprendan algo de luz, después de todo", // 希望黑洞也会慢慢发出一点光
    "Ojalá hasta los taxistas disfruten de este libro sobre el tiempo", // 希望这本讲时间的书连出租车司机都爱看
    "Ojalá comprenda el sufrimiento que mis pacientes no saben expresar con palabras", // 希望能弄懂病人那些说不出口的痛苦
    "Ojalá la gente lea en serio este libro sobre los sueños", // 希望大家能认真读一读这本关于梦的书
    "Ojalá todas mis hijas salgan de Viena sanas y salvas", // 希望女儿们都能平安离开维也纳
    "Ojalá el camino que me mostraron mis tres sueños sea el correcto", // 希望那三个梦告诉我的路是对的
    "Ojalá el invierno sueco no me impida levantarme de la cama", // 希望瑞典的冬天别让我起不来床
    "Quiero averiguar por qué los planetas van unas veces deprisa y otras despacio", // 想弄清行星为什么走得忽快忽慢
    "Ojalá vea este libro impreso antes de cerrar los ojos", // 希望能在闭眼前看到这本书印出来
    "Ojalá mi paseo de la tarde nunca se retrase ni un minuto", // 希望每天下午的散步一分钟也别耽误
    "Ojalá esta Crítica no espante a los lectores", // 希望读者别被这本批判吓跑
    "Ojalá las naciones del mundo firmen un pacto de paz perpetua", // 希望世上的国家能立约永远和平
    "Ojalá pueda escribir algo mío además de dar clase en Basilea", // 希望在巴塞尔教书之余还能写点自己的东西
    "Ojalá deje de dolerme la cabeza en mis paseos por la montaña", // 希望在山里散步时头不再疼
    "Ojalá pueda escribir libremente lo que pienso", // 希望能自由地写下自己想说的话
    "Ojalá la familia Calas recupere su buen nombre", // 希望卡拉斯一家能讨回清白
    "Ojalá pueda montar un taller de relojería en mi finca de Ferney", // 希望在费尔奈的庄园里能把钟表作坊办起来
    "Ojalá pueda hacer mis propios experimentos en el laboratorio de la Royal Institution", // 希望能在皇家研究院的实验室里做自己的实验
    "Quiero entender cómo están unidos la electricidad y el magnetismo", // 想弄明白电和磁到底是怎么连在一起的
    "Ojalá encuentre el microbio que hay detrás de cada enfermedad contagiosa", // 希望能找出每一种传染病背后的微生物
    "Ojalá se pueda salvar a todo el que muerda un perro rabioso", // 希望被疯狗咬伤的人都能得救
    "Quiero averiguar por qué Marte no se mueve en un círculo perfecto", // 想弄清火星为什么不沿着正圆运行
    "Ojalá las Tablas rudolfinas puedan imprimirse aun en plena guerra", // 希望战火里也能把鲁道夫星表印出来
    "Ojalá el negocio de los espejos me deje algo de dinero para empezar", // 希望镜子生意能让我攒下一笔本钱
    "Ojalá este juego de tipos pueda imprimir una Biblia entera", // 希望这套活字能印出一整本圣经
    "Ojalá alguien siga imprimiendo libros cuando me quiten el taller", // 希望印坊被收走以后还能有人接着印书
    "Ojalá pueda terminar lo que Christopher no vivió para hacer", // 希望能把克里斯托弗没做完的事做完
    "Ojalá pueda construir una máquina capaz de calcularlo todo", // 希望能造出一台什么题都能算的机器
    "Ojalá algún día las máquinas puedan pensar como las personas", // 希望有一天机器也能像人一样思考
    "Ojalá mis explosivos solo se usen para abrir caminos a través de las montañas", // 希望我造的炸药只用来开山修路
    "Ojalá no se me recuerde como el mercader de la muerte", // 希望后人记住我的不是死亡商人这个名字
    "Quiero encontrar una forma de pintar que nadie haya usado nunca", // 想找到一种从来没人用过的画法
    "Ojalá el Guernica muestre al mundo lo que fue aquel bombardeo", // 希望格尔尼卡的那幅画让世界看清轰炸的样子
    "Quiero pintar cada día algo distinto de lo de ayer", // 想每天都画一点和昨天不一样的东西
    "Ojalá la historia de Werther no lleve a los jóvenes a imitarle", // 希望维特的故事别让年轻人去学他
    "Ojalá pueda hacer florecer el teatro y el saber en Weimar", // 希望能在魏玛把剧院和学问都办好
    "Ojalá termine la segunda parte del Fausto y la deje sellada", // 希望浮士德的第二部能写完再封存起来
    "Ojalá algún día pueda mantener a mi familia escribiendo", // 希望有一天能靠写书养活一家人
    "Ojalá el caballero loco de flaco rocín haga reír a todos los lectores", // 希望那个骑瘦马的疯骑士能逗笑所有读者
    "Ojalá no tenga que volver nunca a pegar etiquetas en la fábrica de betún", // 希望不用再回鞋油作坊去贴标签
    "Ojalá este cuento de Navidad haga que los ricos se acuerden de los pobres", // 希望这本圣诞故事能让富人想起穷人
    "Ojalá mi familia de Varsovia esté a salvo", // 希望华沙的亲人们都平安
    "Ojalá se me calme la tos lo bastante para dar un concierto más", // 希望咳嗽好一点，还能再开一场音乐会
    "Ojalá los jueces del Salón entiendan algún día los colores de este amanecer", // 希望沙龙评委有一天能看懂这些日出的颜色
    "Ojalá el estanque de nenúfares de Giverny florezca cada año", // 希望吉维尼的睡莲池年年开满花
    "Ojalá algún día toda Dinamarca lea lo que escribo", // 希望有一天我写的东西能让全丹麦的人都读到
    "Ojalá los niños no se pongan tristes al leer lo del patito feo", // 希望孩子们读到丑小鸭时不再难过
    "Ojalá el rey de España me dé cinco barcos", // 希望西班牙国王肯给我五条船
    "Ojalá el océano al otro lado del estrecho esté en calma", // 希望海峡那边的大洋风平浪静
    "Ojalá sobreviva a los trabajos forzados en Siberia y pueda volver a escribir", // 希望熬过西伯利亚的苦役，还能再拿起笔
    "Ojalá esta vez no pierda el anticipo en la mesa de juego", // 希望这次别再把稿费输在赌桌上
    "Ojalá no derriben Notre Dame", // 希望巴黎圣母院别被拆掉
    "Ojalá los libros que escribo en el exilio lleguen a Francia", // 希望流放中写的这些书能传回法国
    "Ojalá haya menos miserables en el mundo", // 希望悲惨世界里的人能少一些
    "Ojalá conozca en el baile a alguien con quien hablar de libros", // 希望舞会上能遇到一个会聊书的人
    "Ojalá esta vez el editor no me devuelva el manuscrito", // 希望出版商这次别再把稿子退回来
    "Ojalá llegue a ser escritora cuando acabe la guerra", // 希望战争结束以后能当上作家
    "Ojalá mi hermana y yo podamos seguir juntas", // 希望能和姐姐一直待在一起
    "Ojalá el delfín me crea y me deje levantar el asedio de Orleans", // 希望王太子相信我，让我去解奥尔良之围
    "Ojalá pueda salir de la prisión del enemigo", // 希望能从敌人的牢里出去
    "Ojalá Franklin pueda volver a sostenerse en pie", // 希望富兰克林还能重新站起来
    "Ojalá los derechos de todas las personas queden escritos en una declaración", // 希望每个人的权利都能写进一份宣言
    "Ojalá los jóvenes no tengan miedo de hacer lo que les asusta", // 希望年轻人别怕去做自己害怕的事
    "Ojalá se terminen pronto los templos de la Acrópolis", // 希望雅典卫城上的神庙早日建成
    "Ojalá la peste no se lleve a nadie más de mi familia", // 希望瘟疫别再夺走我的家人
  ],
  // Roles as a woman's card names them, where the feminine form differs.
  feminine: {
    "苏丹": "Sultana",
    "农民": "Campesina",
    "工厂工人": "Obrera de fábrica",
    "小摊贩": "Vendedora ambulante",
    "店员": "Dependienta",
    "服务员": "Camarera",
    "销售员": "Vendedora",
    "司机": "Conductora",
    "外卖员": "Repartidora de comida",
    "快递员": "Mensajera",
    "网约车司机": "Conductora de VTC",
    "清洁工": "Limpiadora",
    "家政工": "Empleada del hogar",
    "仓库工人": "Operaria de almacén",
    "收银员": "Cajera",
    "厨师": "Cocinera",
    "护士": "Enfermera",
    "维修工": "Técnica de mantenimiento",
    "水管工": "Fontanera",
    "理发师": "Peluquera",
    "裁缝": "Costurera",
    "渔民": "Pescadora",
    "矿工": "Minera",
    "程序员": "Programadora",
    "工程师": "Ingeniera",
    "设计师": "Diseñadora",
    "医生": "Médica",
    "健身教练": "Entrenadora personal",
    "搬家工人": "Operaria de mudanzas",
    "装修工": "Obrera de reformas",
    "保险推销员": "Vendedora de seguros",
    "药剂师": "Farmacéutica",
    "牧民": "Pastora nómada",
    "售货员": "Dependienta de tienda",
    "纺织工": "Obrera textil",
    "装卸工": "Estibadora",
    "打字员": "Mecanógrafa",
    "邮递员": "Empleada de correos",
    "铁路工人": "Ferroviaria",
    "伐木工": "Leñadora",
    "焊工": "Soldadora",
    "小贩": "Buhonera",
    "职员": "Empleada",
    "铁匠": "Herrera",
    "木匠": "Carpintera",
    "佣人": "Criada",
    "洗衣工": "Lavandera",
    "鞋匠": "Zapatera",
    "佃农": "Aparcera",
    "码头工": "Trabajadora portuaria",
    "人力车夫": "Conductora de rickshaw",
    "邮差": "Cartera",
    "采集者": "Recolectora",
    "制石人": "Talladora de piedra",
    "猎手": "Cazadora",
    "采蜜人": "Recolectora de miel",
    "火种照看者": "Guardiana del fuego",
    "编篮人": "Cestera",
    "农人": "Labradora",
    "陶工": "Alfarera",
    "制弓人": "Arquera artesana",
    "织户": "Tejedora",
    "盐工": "Salinera",
    "磨坊帮工": "Ayudante de molino",
    "农户": "Pequeña agricultora",
    "织工": "Tejedora",
    "挑夫": "Porteadora",
    "卖茶人": "Vendedora de té",
    "药铺帮工": "Ayudante de botica",
    "船工": "Barquera",
    "车间工人": "Operaria de taller",
    "果农": "Fruticultora",
    "店铺帮工": "Ayudante de tienda",
    "牧人": "Pastora",
    "香料商贩": "Vendedora de especias",
    "油灯匠": "Lamparera",
    "挑水人": "Aguadora",
    "商店店员": "Dependienta de comercio",
    "制篮人": "Cestera",
    "捕鱼人": "Pescadora",
    "染布工": "Tintorera",
    "船匠": "Carpintera de ribera",
    "纺纱人": "Hilandera",
    "卖花人": "Vendedora de flores",
    "驿站帮工": "Ayudante de posta",
    "赶驼人": "Camellera",
    "烘饼师": "Panadera de pan plano",
    "市集商贩": "Mercadera de feria",
    "椰农": "Cultivadora de cocos",
    "尼罗河农人": "Labradora del Nilo",
    "编席工": "Tejedora de esteras",
    "面包师": "Panadera",
    "泥砖匠": "Fabricante de adobes",
    "牧羊人": "Pastora de ovejas",
    "运粮人": "Acarreadora de grano",
    "耕作者": "Cultivadora",
    "橄榄农": "Olivicultora",
    "制瓦工": "Fabricante de tejas",
    "船员": "Marinera",
    "羊倌": "Ovejera",
    "搬运工": "Acarreadora",
    "磨坊工": "Molinera",
    "制鞋匠": "Remendona",
    "玉米农": "Cultivadora de maíz",
    "梯田农人": "Agricultora de terrazas",
    "制绳人": "Cordelera",
    "技术工": "Obrera especializada",
    "樵夫": "Leñadora",
    "咖啡农": "Caficultora",
    "织毯工": "Tejedora de alfombras",
    "铜匠": "Calderera",
    "驼队帮工": "Ayudante de caravana",
    "农奴": "Sierva",
    "皮匠": "Curtidora",
    "葡萄农": "Viticultora",
    "羊毛工": "Lanera",
    "甘蔗工": "Trabajadora de la caña",
    "船夫": "Barquera",
    "编席人": "Esterera",
    "独木舟匠": "Constructora de canoas",
    "种植者": "Hortelana",
    "雇工": "Jornalera",
    "放羊人": "Pastora de cabras",
    "砖瓦匠": "Fabricante de ladrillos",
    "屠夫": "Carnicera",
    "烧炭工": "Carbonera",
    "接骨人": "Ensalmadora",
    "水手": "Marinera",
    "小店店主": "Tendera",
    "公务员": "Funcionaria",
    "医师": "Médica",
    "研究人员": "Investigadora",
    "律师": "Abogada",
    "编辑": "Editora",
    "网络创作者": "Creadora de contenido",
    "音乐人": "Música",
    "演员": "Actriz",
    "店主": "Tendera",
    "掌柜": "Dueña de tienda",
    "医者": "Sanadora",
    "学者": "Erudita",
    "手艺人": "Artesana",
    "行商": "Mercadera ambulante",
    "篮球运动员": "Jugadora de baloncesto",
    "乒乓球运动员": "Jugadora de tenis de mesa",
    "拳击手": "Boxeadora",
    "教练": "Entrenadora",
    "电竞选手": "Jugadora de esports",
    "算法工程师": "Ingeniera de algoritmos",
    "安全工程师": "Ingeniera de seguridad",
    "运维工程师": "Ingeniera de sistemas",
    "芯片工程师": "Ingeniera de chips",
    "电子工程师": "Ingeniera electrónica",
    "画家": "Pintora",
    "插画师": "Ilustradora",
    "作家": "Escritora",
    "导演": "Directora",
    "摄影师": "Fotógrafa",
    // Where the plain feminine reads as another word (carretera, papelera, arrocera, cantera,
    // serena, impresora, cochera, excavadora), a woman's card takes a wording of its own.
    "车夫": "Conductora de carreta",
    "赶车人": "Conductora de carreta",
    "马车夫": "Conductora de carruaje",
    "制纸人": "Fabricante de papel",
    "稻农": "Cultivadora de arroz",
    "石匠": "Picapedrera",
    "守夜人": "Vigilante nocturna",
    "印刷工": "Tipógrafa",
    "修渠人": "Cavadora de canales",
    // The core's nanny and ballet dancer are masculine for a man's card.
    "保姆": "Niñera",
    "芭蕾舞演员": "Bailarina de ballet",
    // Titles of women among the historical figures, which the card shows in the role's place.
    "哲学家": "Filósofa",
    "政治哲学家": "Filósofa política",
    "存在主义哲学家": "Filósofa existencialista",
    "皇帝": "Emperatriz",
    "大公": "Archiduquesa",
    "数学家": "Matemática",
    "物理学家": "Física",
    "核物理学家": "Física nuclear",
    "实验物理学家": "Física experimental",
    "化学家": "Química",
    "天文学家": "Astrónoma",
    "古生物学家": "Paleontóloga",
    "海洋生物学家": "Bióloga marina",
    "神经生物学家": "Neurobióloga",
    "计算机科学家": "Informática",
    "建筑师": "Arquitecta",
    "建筑学家": "Teórica de la arquitectura",
    "时装设计师": "Diseñadora de moda",
    "童书作家": "Autora de libros infantiles",
    "书信作家": "Epistológrafa",
    "宗教领袖": "Líder religiosa",
    "首位圣人": "Primera santa",
    "革命家": "Revolucionaria",
    "吉伦特派领袖": "Líder girondina",
    "监狱改革家": "Reformadora de prisiones",
    "苏联教育家": "Pedagoga soviética",
    "人道主义者": "Activista humanitaria",
    "总理": "Primera ministra",
    "首相": "Primera ministra",
    "卫生部长": "Ministra de Sanidad",
    "劳工部长": "Secretaria de Trabajo",
    "驻联合国代表": "Embajadora ante las Naciones Unidas",
    "欧洲议会议长": "Presidenta del Parlamento Europeo",
    "最高法院大法官": "Jueza del Tribunal Supremo"
  },
  // Keys that mean something else where they show: a card's role, a talent's name.
  contexts: {
    "role": {
        "苏丹": "Sultán"
    },
    "talent": {
        "导演": "Dirección",
        "会计": "Contabilidad"
    }
  },
  layers: {
    legendPacks: [
      "Sobre dorado de leyendas", // 黄金名人包
      "Sobre de leyendas de Europa", // 欧洲名人包
      "Sobre de leyendas de Asia", // 亚洲名人包
      "Sobre de leyendas de América", // 美洲名人包
      "Sobre de leyendas", // 名人包
    ],
    aboutLabels: [
      "Acerca de", // 关于
      "Política de privacidad", // 隐私政策
      "Contacto", // 联系
    ],
    home: [
      "Inicio", // 主页
    ],
    batch: [
      "Abrir todos los sobres básicos", // 基础包连抽
    ],
    investor: [
      "Coleccionista", // 收藏家
      "Quiero poner nombre a cada cara de la caja de fotos viejas del desván", // 
      "Ojalá pueda imprimir con mis propias manos unas cartas que todo el mundo quiera coleccionar", // 
      "Ojalá nadie que haya vivido caiga en el olvido", // 
    ],
    court: [
      "Ojalá Su Majestad se recupere pronto y podamos sentarnos a comer tranquilos en familia.", // 
      "Concubina de palacio", // 
      "Monja budista", // 
      "Consorte Zhaoyi", // 
      "Emperatriz consorte", // 
      "Emperatriz viuda", // 
    ],
    languageLoad: [
      "No se pudo cargar este idioma. El juego sigue en el idioma actual.", // 这种语言暂时无法载入，仍使用当前语言。
    ],
  },
  dates: {
    "months": [
        "enero",
        "febrero",
        "marzo",
        "abril",
        "mayo",
        "junio",
        "julio",
        "agosto",
        "septiembre",
        "octubre",
        "noviembre",
        "diciembre"
    ],
    "bornDBC": "Nació el {day} de {month} del año {year} a. C.",
    "bornD": "Nació el {day} de {month} de {year}",
    "bornMBC": "Nació en {month} del año {year} a. C.",
    "bornM": "Nació en {month} de {year}"
  },
};

// Brazilian Portuguese. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "Tire qualquer pessoa que já viveu na Terra!", // 从地球历史上的所有人类中抽一个！
    "Subiu de nível!", // 升级
    "Menu do jogo", // 游戏菜单
    "Desativar som", // 关闭音效
    "Probabilidades", // 抽卡几率
    "Baú", // 宝箱
    "Toque para abrir o pacote ou arraste o lacre para a direita", // 点击开包，或向右拖动封口
    "Meus pacotes", // 我的卡包
    "A vida que você tirou", // 抽到的人生档案
    "Marcar como favorita", // 收藏档案
    "Ordenar a coleção", // 图鉴排序
    "Do maior para o menor", // 从高到低排序
    "Páginas", // 翻页
    "Seções", // 入口
    "Idioma", // 语言
    "Mensagem aos jogadores", // 给玩家的一封信
    "Presentes", // 礼物
    "Voltar aos pacotes", // 返回开包
    "Próximo pacote", // 下一包
    "Mercado", // 市场
    "Troféus", // 奖杯
    "Coleção", // 图鉴
    "Todas", // 全部
    "Favoritas", // 已收藏
    "Fechar", // 关闭
    "Versão para desktop", // 桌面版
    "Exportar jogo salvo", // 导出存档
    "Importar jogo salvo", // 导入存档
    "Resgatar um presente", // 领取礼物
    "Criador", // 原作者
    "Voltar para \"Sobre\"", // 返回关于
    "O jogo não conseguiu iniciar. Seu progresso salvo continua intacto; abra o jogo de novo.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Abertos", // 已开启
    "pacotes", // 包
    "este navegador não conseguiu salvar seu progresso", // 当前浏览器未能保存进度
    "Ativar som", // 开启音效
    "O jogo salvo contém um número de carta ou uma idade inválidos.", // 存档包含无效卡片编号或月龄。
    "O jogo salvo repete o mesmo número de carta e idade.", // 存档中有重复的卡片编号和月龄。
    "Uma página de cartas do jogo salvo tem o tamanho errado.", // 存档卡片分页长度错误。
    "O jogo salvo contém um número ou uma idade inválidos.", // 存档包含无效编号或月龄。
    "Quantidade de cartas inválida", // 无效的卡片数量
    "A coleção só aceita cartas adicionadas ao final ou a remoção das últimas.", // 收藏仅支持追加或截短。
    "A coleção contém um desejo inválido.", // 无效的收藏愿望。
    "Bloco da coleção inválido", // 无效的收藏块
    "Os dados das cartas não estão em uma codificação compacta válida.", // 卡片数据不是有效的紧凑编码。
    "Página de exportação inválida.", // 无效的导出分页。
    "Uma página de cartas está corrompida.", // 损坏的卡片分页。
    "Uma página de desejos está corrompida.", // 愿望分页损坏。
    "Uma página de desejos tem o tamanho errado.", // 愿望分页长度错误。
    "Registro de desejo inválido.", // 无效的愿望记录。
    "Número de desejo desconhecido.", // 未识别的愿望编号。
    "Página de desejos inválida.", // 无效的愿望分页。
    "Codificação de desejos inválida.", // 无效的愿望编码。
    "Estes desejos não correspondem a nenhuma coleção.", // 愿望缺少对应的收藏。
    "Não foi possível ler por completo o jogo salvo neste dispositivo. O salvamento automático foi interrompido; você pode exportar em \"Sobre\" o progresso que pôde ser lido.", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "Não foi possível ler o progresso salvo neste dispositivo: o que aparece aqui não é o seu progresso. Esta janela não salva nada nem pode exportar; seu progresso salvo fica intacto.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
    "O jogo salvo foi atualizado para uma versão mais recente. Abra o jogo de novo.", // 存档版本已更新，请重新打开游戏。
    "Outra janela salvou um progresso mais recente. Esta janela parou de salvar automaticamente: exporte primeiro e depois abra o jogo de novo.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "Não é possível gravar o jogo salvo neste dispositivo. Exporte primeiro seu progresso atual e depois abra o jogo de novo.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "Não foi possível salvar neste dispositivo. Seu progresso continua nesta janela: exporte um jogo salvo em \"Sobre\".", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "No momento não é possível salvar sua coleção. Mantenha esta janela aberta e exporte um jogo salvo em \"Sobre\".", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "Outro jogo salvo já está sendo processado.", // 正在处理另一份存档。
    "Não foi possível gravar no banco de dados deste dispositivo. Seu jogo salvo anterior foi mantido.", // 无法写入本机数据库。原有存档仍保留。
    "O salvamento neste dispositivo foi cancelado antes de terminar.", // 本机存档事务已取消。
    "O registro principal do jogo salvo neste dispositivo é inválido.", // 本机存档主记录无效。
    "Uma parte da coleção salva está incompleta.", // 收藏分块不完整。
    "Falta uma parte da coleção salva.", // 缺少收藏分块。
    "Foi encontrado um registro de desejo inválido em um jogo salvo antigo.", // 无效的旧愿望记录。
    "Uma parte dos desejos salvos está incompleta.", // 愿望分块不完整。
    "O formato do jogo salvo antigo não foi reconhecido.", // 旧存档格式无法识别。
    "A pasta de jogos salvos não existe.", // 存档文件夹不存在。
    "Há um arquivo onde deveria estar a pasta de jogos salvos.", // 存档文件夹的位置上是一个文件。
    "Não é possível usar a pasta de jogos salvos.", // 存档文件夹无法使用。
    "A pasta de jogos salvos é somente leitura.", // 存档文件夹是只读的。
    "Não há permissão para ler e gravar na pasta de jogos salvos.", // 没有读写存档文件夹的权限。
    "O disco está cheio.", // 磁盘已满。
    "Não foi possível encontrar o arquivo ou a pasta escolhidos.", // 找不到所选的文件或文件夹。
    "O item escolhido é uma pasta, não um arquivo.", // 所选的是一个文件夹，不是文件。
    "O local escolhido é somente leitura.", // 所选位置是只读的。
    "Não há permissão para usar o local escolhido.", // 没有访问所选位置的权限。
    "O nome do arquivo é longo demais.", // 文件名太长。
    "Pasta de jogos salvos: ", // 存档文件夹：
    "Físico", // 体质
    "Inteligência", // 智力
    "Felicidade", // 幸福
    "Fama", // 名气
    "Aparência", // 相貌
    "Sorte", // 运气
    "Comum", // 常见分布
    "1 em cada 100", // 前100分之一
    "1 em cada 10.000", // 前10000分之一
    "1 em cada 1.000.000", // 前1000000分之一
    "1 em cada 100.000.000", // 前100000000分之一
    "As estatísticas de troféus do jogo salvo estão incompletas.", // 存档奖杯统计不完整。
    "Na coleção", // 已收录
    "cartas", // 张卡
    "favoritas", // 张已收藏
    "Organizando a coleção…", // 正在整理图鉴…
    "Página anterior", // 上一页
    "Próxima página", // 下一页
    "Você ainda não tem favoritas", // 暂无收藏
    "Você ainda não tem cartas", // 暂无卡片
    "Ver mais", // 查看更多
    "pts", // 分
    "nascimento", // 出生
    "Feminino", // 女
    "Masculino", // 男
    "Idade ao tirar", // 抽到时
    "Vida restante", // 还能活
    "Longevidade, ver ranking de longevidade", // 一生寿命，查看寿命排名
    "Longevidade", // 一生寿命
    "Desconhecido", // 未详
    "Vida já vivida", // 已度过的寿命
    "Seu desejo nesta idade", // 此时的愿望
    "Talentos", // 天赋
    "Nenhum", // 无
    " a.", // 岁
    " m.", // 个月
    "Remover das favoritas", // 取消收藏
    " a.", // 年
    "Nasceu em", // 出生于
    "mês", // 月
    "dia", // 日
    ", ver ranking da carta", // ，查看卡片排名
    "nível", // 级
    ", acima de", // ，超越了
    "% da humanidade, ver ranking", // % 的人类，查看排名
    "Gráfico de radar dos seis atributos", // 六项属性雷达图
    "Ranking de toda a humanidade", // 全人类排名
    "em uma vida passada:", // 的前世是：
    "Voltar à coleção", // 返回图鉴
    "Voltar", // 返回
    "Posição", // 第
    "de", // 名 /
    "pessoas", // 人
    "Ranking da carta", // 卡片排名
    "Ranking de longevidade", // 寿命排名
    "Ainda sem ranking", // 暂无排名
    "Acima de", // 超越了
    "% da humanidade.", // % 的人类。
    "posição", // 名
    "Nasceu cedo demais", // 生得太早
    "só aparece por volta de", // 要到
    ".", // 年前后才出现。
    "Aparece em", // 可体现于
    "Próxima carta", // 下一张
    "Seus pacotes acabaram: abra o baú para ganhar novos", // 卡包用完了，打开宝箱可获得新卡包
    "Seus pacotes acabaram: resgate novos no Mercado", // 卡包用完了，去市场领取新卡包
    "Cartas não reveladas", // 未翻开的卡片
    "A janela fechou enquanto você abria seu último pacote. Estas cartas ainda não tinham sido reveladas; elas estão na sua coleção:", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Entendi", // 知道了
    "Resgatar grátis", // 免费领取
    "Resgatado", // 已领取
    "Grátis no nível", // 级可免费领取
    "Resgatar", // 领取
    "Renovação da vitrine", // 货架重置
    "Renovação", // 重置
    "Não reconhecido", // 无法识别
    "Não reconhecido. Um código tem este formato: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "Este código não é válido: algum caractere pode ter sido digitado errado. Confira um por um.", // 代码无效：可能有个字输错了，请逐个核对。
    "Você já tem esta carta", // 已拥有这张卡
    "Você já resgatou todos os presentes de hoje", // 今日礼物已领完
    "Resgatados hoje", // 今日已领取
    "presentes", // 份礼物
    "Compartilhar", // 分享
    "Só é possível compartilhar cartas que você mesmo tirou ao abrir um pacote", // 只能分享自己打开卡包获得的卡片
    "Não é possível gerar um código de compartilhamento para esta carta", // 这张卡无法生成分享代码
    "Deixe outra pessoa ter esta carta também!", // 让其他人也拥有这张卡！
    "Salvar imagem", // 保存图片
    "Copiar código", // 复制代码
    "Compartilhar não faz você perder a carta; os outros podem resgatá-la em Presentes, na tela inicial, ou em \"Sobre\"", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Copiado", // 已复制
    "Não foi possível copiar", // 复制失败
    "Toque e segure a imagem para salvá-la", // 长按图片保存
    "Imagem salva em", // 图片已保存到
    "Resgate uma carta que alguém compartilhou com você!", // 领取其他人分享给你的卡！
    "Colar código", // 粘贴代码
    "Da galeria", // 从相册导入
    "Confirmar", // 确认领取
    "Exportando cartas", // 正在导出卡片
    "Vessaryn-jogo-salvo-", // Vessaryn-存档-
    "Lendo cartas", // 正在读取卡片
    "cartas,", // 张收藏，已开
    "pacotes abertos, nível", // 包，等级
    "Se você continuar, o progresso deste dispositivo será substituído, incluindo sua coleção e os pacotes ainda fechados. As cartas serão restauradas com esta versão das regras.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "Cancelar", // 取消
    "Substituir progresso", // 替换进度
    "Progresso atual:", // 当前进度：
    "Progresso do arquivo:", // 文件进度：
    "O arquivo contém dados de jogo salvo inválidos ou incompatíveis. Seu progresso atual não foi alterado.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "A versão do jogo salvo ou as regras do jogo deste arquivo não são compatíveis com esta versão.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "Este arquivo não é um jogo salvo do Vessaryn. Seu progresso atual não foi alterado.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "Não foi possível ler o JSON; o arquivo pode estar corrompido.", // 无法读取 JSON，文件可能已损坏。
    "O jogo salvo não passou na verificação; o arquivo pode estar incompleto ou ter sido alterado.", // 存档校验未通过，文件可能不完整或已被改动。
    "Um bloco lido do arquivo excede o tamanho permitido.", // 文件读取块超出上限。
    "Não foi possível decodificar um bloco lido do arquivo.", // 文件读取块无法解码。
    "A leitura do arquivo foi interrompida antes do fim.", // 文件读取提前中断。
    "O jogo salvo deve ser um texto UTF-8 válido.", // 存档必须是有效的 UTF-8 文本。
    "Um registro do jogo salvo é grande demais.", // 单个存档记录块过大。
    "A última linha do jogo salvo está incompleta.", // 存档末行不完整。
    "O jogo salvo em blocos termina antes do fim.", // 分块存档提前结束。
    "O jogo salvo em blocos tem dados depois da marca de fim.", // 分块存档结束标记之后还有数据。
    "Um arquivo JSON não pode passar de 64 MiB; para um jogo salvo grande, use o arquivo .cards que o jogo exporta.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "O jogo salvo tem mais de 10.000.000 de cartas, acima do máximo que este jogo consegue importar.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "O salvamento contém um número grande demais para ser lido com exatidão.", // 存档包含过大的数字，无法准确读取。
    "Operação com o arquivo cancelada.", // 已取消文件操作。
    "Seu progresso mudou nesse meio-tempo. Escolha o jogo salvo de novo.", // 当前进度已有变化，请重新选择存档。
    "Jogo salvo exportado.", // 存档已导出。
    "Exportação cancelada.", // 已取消导出。
    "O jogo salvo foi entregue ao navegador para download.", // 存档已交给浏览器下载。
    "Importação cancelada.", // 已取消导入。
    "Não foi possível concluir a operação com o arquivo. Verifique o arquivo ou as permissões de armazenamento.", // 文件操作失败，请检查文件或存储权限。
    "A operação com o arquivo falhou.", // 文件操作失败。
    "Não foi possível ler o progresso salvo neste dispositivo: o que aparece não é o seu progresso, por isso não pode ser exportado.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Cancelar operação", // 取消文件操作
    "O item escolhido não é um arquivo comum e não pode ser lido como salvamento.", // 所选的不是普通文件，无法作为存档读取。
    "O arquivo escolhido não abria, então a leitura parou. Verifique onde o arquivo está guardado.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "O jogo está fechando, então o arquivo não foi aberto.", // 游戏正在关闭，已停止打开文件。
    "Verificando cartas", // 正在校验卡片
    "Pacote de vidas passadas", // 前世回忆包
    "Descubra quem você foi em uma vida passada", // 测一测你的前世是谁
    "Pacote de xarás", // 同名之缘包
    "Encontre ao acaso alguém da história com o mesmo nome e sobrenome que você", // 随机找到一个历史上和你同名同姓的人
    "Seu nome", // 你的名字
    "OK", // 确定
    "Contando sua coleção…", // 正在统计收藏……
    "Carta comum", // 普通卡
    "Carta rara", // 稀有卡
    "Carta super-rara", // 超稀有卡
    "Carta SSR", // SSR卡
    "Carta UR", // UR卡
    "Incrível!", // 太棒了！
    "Chances melhores a cada nível", // 升级后提升
    "Atenção: limpar os dados do navegador pode fazer você perder o progresso do jogo.", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Canal de vídeos", // 视频主页
    "Perfil social", // 社交主页
    "E-mail", // 电子邮件
    "Pacote básico", // 基础包
    "Pacote da África", // 非洲包
    "Pacote da Ásia", // 亚洲包
    "Pacote da Europa", // 欧洲包
    "Pacote da América", // 美洲包
    "Pacote da Oceania", // 大洋洲包
    "Pacote raro", // 稀有包
    "Pacote dourado", // 黄金包
    "Pacote da China", // 中国包
    "Pacote raro da China", // 稀有中国包
    "Pacote do Japão", // 日本包
    "Pacote raro do Japão", // 稀有日本包
    "Pacote da Coreia", // 韩国包
    "Pacote raro da Coreia", // 稀有韩国包
    "Pacote da Índia", // 印度包
    "Pacote raro da Índia", // 稀有印度包
    "Pacote do Paquistão", // 巴基斯坦包
    "Pacote raro do Paquistão", // 稀有巴基斯坦包
    "Pacote do Vietnã", // 越南包
    "Pacote raro do Vietnã", // 稀有越南包
    "Pacote da Tailândia", // 泰国包
    "Pacote raro da Tailândia", // 稀有泰国包
    "Pacote das Filipinas", // 菲律宾包
    "Pacote raro das Filipinas", // 稀有菲律宾包
    "Pacote da Indonésia", // 印尼包
    "Pacote raro da Indonésia", // 稀有印尼包
    "Pacote da Turquia", // 土耳其包
    "Pacote raro da Turquia", // 稀有土耳其包
    "Pacote do Irã", // 伊朗包
    "Pacote raro do Irã", // 稀有伊朗包
    "Pacote da Arábia", // 阿拉伯包
    "Pacote raro da Arábia", // 稀有阿拉伯包
    "Pacote do Egito", // 埃及包
    "Pacote raro do Egito", // 稀有埃及包
    "Pacote da Nigéria", // 尼日利亚包
    "Pacote raro da Nigéria", // 稀有尼日利亚包
    "Pacote da Etiópia", // 埃塞俄比亚包
    "Pacote raro da Etiópia", // 稀有埃塞俄比亚包
    "Pacote do Quênia", // 肯尼亚包
    "Pacote raro do Quênia", // 稀有肯尼亚包
    "Pacote da Grã-Bretanha", // 英国包
    "Pacote raro da Grã-Bretanha", // 稀有英国包
    "Pacote da França", // 法国包
    "Pacote raro da França", // 稀有法国包
    "Pacote da Alemanha", // 德国包
    "Pacote raro da Alemanha", // 稀有德国包
    "Pacote da Itália", // 意大利包
    "Pacote raro da Itália", // 稀有意大利包
    "Pacote da Espanha", // 西班牙包
    "Pacote raro da Espanha", // 稀有西班牙包
    "Pacote da Grécia", // 希腊包
    "Pacote raro da Grécia", // 稀有希腊包
    "Pacote da Rússia", // 俄罗斯包
    "Pacote raro da Rússia", // 稀有俄罗斯包
    "Pacote dos EUA", // 美国包
    "Pacote raro dos EUA", // 稀有美国包
    "Pacote do México", // 墨西哥包
    "Pacote raro do México", // 稀有墨西哥包
    "Pacote do Brasil", // 巴西包
    "Pacote raro do Brasil", // 稀有巴西包
    "Pacote do Peru", // 秘鲁包
    "Pacote raro do Peru", // 稀有秘鲁包
    "Pacote da Austrália", // 澳大利亚包
    "Pacote raro da Austrália", // 稀有澳大利亚包
    "Pacote da Pré-História", // 远古包
    "Pacote da Antiguidade", // 古代包
    "Pacote medieval", // 中世纪包
    "Pacote da Idade Moderna", // 近代包
    "Pacote contemporâneo", // 现代包
    "Pacote super-raro", // 超稀有包
    "Pacote mega-raro", // 超大稀有包
    "Pacote infantil", // 儿童包
    "Pacote da juventude", // 青年包
    "Pacote da terceira idade", // 老人包
    "Pacote de mulheres", // 女性包
    "Pacote de homens", // 男性包
    "Pacote de gênios", // 天才包
    "Pacote de beldades", // 美人包
    "Pacote da sorte", // 幸运包
    "Pacote da força", // 强壮包
    "Pacote da felicidade", // 幸福包
    "Pacote de guerreiros", // 战士包
    "Abridor de pacotes", // 开包
    "Colecionador", // 收藏
    "Nível", // 等级
    "Foto de família", // 全家福
    "Volta ao mundo", // 环游
    "Conterrâneos", // 同乡会
    "Viagem no tempo", // 穿越
    "Tempos remotos", // 上古
    "Contemporâneos", // 同时代
    "Mil ofícios", // 百业
    "Vidas longas", // 长寿
    "Centenários", // 百岁
    "De fraldas", // 襁褓
    "Polímata", // 博学
    "Multitalento", // 多才
    "Prodígio", // 天纵
    "Auge", // 极致
    "Hexágono perfeito", // 六边形
    "Fortaleza", // 强健
    "Mentes brilhantes", // 聪慧
    "Alegria", // 喜乐
    "Renome", // 闻名
    "Beleza", // 俊美
    "Boa estrela", // 幸运
    "Um pouco de tudo", // 尝鲜
    "Em grande estilo", // 豪气
    "Corrida do ouro", // 淘金
    "Bom olho", // 识货
    "Alegria em dobro", // 双喜
    "Maré de sorte", // 欧气
    "Maré de azar", // 非酋
    "Coruja", // 夜猫子
    "Madrugador", // 早起
    "Dia após dia", // 常来
    "Freguês do mercado", // 常客
    "Exigente", // 挑剔
    "Vidas passadas", // 前世
    "Xarás", // 同名
    "Favoritas", // 心头好
    "Generosidade", // 支持
    "África Oriental", // 东非
    "Ásia Ocidental", // 西亚
    "Sul da Ásia", // 南亚
    "Ásia Oriental", // 东亚
    "Europa", // 欧洲
    "Norte da África", // 北非
    "América", // 美洲
    "Sudeste Asiático", // 东南亚
    "Oceania", // 大洋洲
    "África Ocidental", // 西非
    "Bacia do Rio Amarelo", // 黄河流域
    "Bacia do Yangtzé", // 长江流域
    "Planície de Guanzhong", // 关中
    "Região de Jianghuai", // 江淮
    "Bacia de Sichuan", // 四川盆地
    "Bacia do Rio das Pérolas", // 珠江流域
    "Norte do Mediterrâneo", // 地中海北岸
    "Bálcãs", // 巴尔干半岛
    "Península Itálica", // 意大利半岛
    "Renânia", // 莱茵河流域
    "Península Ibérica", // 伊比利亚半岛
    "Planície Centro-Europeia", // 中欧平原
    "Bacia do Danúbio", // 多瑙河流域
    "Ilhas Britânicas", // 不列颠群岛
    "Planície do Leste Europeu", // 东欧平原
    "Península da Indochina", // 中南半岛
    "Bacia do Mekong", // 湄公河流域
    "Arquipélago Malaio", // 马来群岛
    "Bacia do Níger", // 尼日尔河流域
    "Savana da África Ocidental", // 西非草原
    "Costa do Golfo da Guiné", // 几内亚湾沿岸
    "Arquipélago Japonês", // 日本列岛
    "Vale do Indo", // 印度河流域
    "Planície do Ganges", // 恒河平原
    "Planalto do Decão", // 德干高原
    "Costa do Sul da Índia", // 南印度沿岸
    "Sul do Planalto do Decão", // 德干高原南缘
    "Planalto Iraniano", // 伊朗高原
    "Mesopotâmia", // 两河流域
    "Anatólia", // 安纳托利亚
    "Levante", // 黎凡特
    "Península Arábica", // 阿拉伯半岛
    "Vale do Nilo", // 尼罗河流域
    "Magrebe", // 马格里布
    "Costa da África Oriental", // 东非沿岸
    "Grandes Lagos Africanos", // 东非大湖区
    "Planalto da África Oriental", // 东非高原
    "América Central", // 中美洲
    "Andes", // 安第斯山地
    "América do Norte", // 北美大陆
    "Planalto Mexicano", // 墨西哥高原
    "Costa do Caribe", // 加勒比海沿岸
    "Costa Atlântica da América do Sul", // 南美大西洋沿岸
    "Costa Leste da América do Norte", // 北美东岸
    "Interior da América do Norte", // 北美内陆
    "Costa Oeste da América do Norte", // 北美西岸
    "Leste da Austrália", // 澳洲东岸
    "Ilhas da Polinésia", // 波利尼西亚群岛
    "Costa do Pacífico Sul", // 南太平洋沿岸
    "Península Coreana", // 朝鲜半岛
    "França", // 法兰西
    "Arquipélago Filipino", // 菲律宾群岛
    "Egito", // 埃及
    "China", // 中国
    "Grécia", // 希腊
    "Irã", // 伊朗
    "Índia", // 印度
    "Itália", // 意大利
    "França", // 法国
    "Espanha", // 西班牙
    "Croácia", // 克罗地亚
    "Armênia", // 亚美尼亚
    "Irlanda", // 爱尔兰
    "Macedônia do Norte", // 北马其顿
    "Japão", // 日本
    "Uzbequistão", // 乌兹别克斯坦
    "Cazaquistão", // 哈萨克斯坦
    "Silla", // 新罗
    "Goryeo", // 高丽
    "Rus de Kiev", // 基辅罗斯
    "Islândia", // 冰岛
    "Dinamarca", // 丹麦
    "Noruega", // 挪威
    "Đại Việt", // 大越
    "Sacro Império Romano-Germânico", // 神圣罗马帝国
    "Azerbaijão", // 阿塞拜疆
    "Geórgia", // 格鲁吉亚
    "Mongólia", // 蒙古
    "Portugal", // 葡萄牙
    "Síria", // 叙利亚
    "Etiópia", // 埃塞俄比亚
    "Suécia", // 瑞典
    "Marrocos", // 摩洛哥
    "Rússia", // 俄罗斯
    "Tunísia", // 突尼斯
    "Tchéquia", // 捷克
    "Bélgica", // 比利时
    "Joseon", // 朝鲜王朝
    "Albânia", // 阿尔巴尼亚
    "Hungria", // 匈牙利
    "Polônia", // 波兰
    "Suíça", // 瑞士
    "Império Otomano", // 奥斯曼帝国
    "Bósnia e Herzegovina", // 波斯尼亚和黑塞哥维那
    "Países Baixos", // 荷兰
    "Peru", // 秘鲁
    "Áustria", // 奥地利
    "Ucrânia", // 乌克兰
    "Reino Unido", // 英国
    "Brasil", // 巴西
    "Argentina", // 阿根廷
    "Estados Unidos", // 美国
    "Chile", // 智利
    "Singapura", // 新加坡
    "Venezuela", // 委内瑞拉
    "Sião", // 暹罗
    "México", // 墨西哥
    "Cuba", // 古巴
    "Bulgária", // 保加利亚
    "Sérvia", // 塞尔维亚
    "Filipinas", // 菲律宾
    "Finlândia", // 芬兰
    "Vietnã", // 越南
    "Alemanha", // 德国
    "Nova Zelândia", // 新西兰
    "Quirguistão", // 吉尔吉斯斯坦
    "Canadá", // 加拿大
    "Palestina", // 巴勒斯坦
    "Letônia", // 拉脱维亚
    "Lituânia", // 立陶宛
    "Império Coreano", // 大韩帝国
    "Montenegro", // 黑山
    "Nepal", // 尼泊尔
    "África do Sul", // 南非
    "Mianmar", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Romênia", // 罗马尼亚
    "Guiné-Bissau", // 几内亚比绍
    "Camboja", // 柬埔寨
    "Colômbia", // 哥伦比亚
    "Líbano", // 黎巴嫩
    "Moçambique", // 莫桑比克
    "Iraque", // 伊拉克
    "Cabo Verde", // 佛得角
    "Jamaica", // 牙买加
    "Paquistão", // 巴基斯坦
    "Quênia", // 肯尼亚
    "Arquiteto", // 建筑师
    "Rei", // 国王
    "Faraó", // 法老
    "Chanceler de Qi", // 齐国国相
    "Poetisa", // 女诗人
    "Legislador", // 立法者
    "Filósofo", // 哲学家
    "Fabulista", // 寓言家
    "Mestre espiritual jainista", // 耆那教祖师
    "Fundador do taoismo", // 道家奠基人
    "Líder religioso", // 宗教领袖
    "Fundador do confucionismo", // 儒家奠基人
    "General", // 将军
    "Estrategista militar", // 军事家
    "Estadista", // 政治家
    "Autor de tragédias", // 悲剧作家
    "Sofista", // 智者派哲学家
    "Historiador", // 历史学家
    "Escultor", // 雕刻家
    "Fundador do moísmo", // 墨家奠基人
    "Pai da medicina", // 医学之父
    "Comediógrafo", // 喜剧作家
    "General tebano", // 底比斯将军
    "Filósofo cínico", // 犬儒派哲学家
    "Reformador de Qin", // 秦国变法者
    "Orador", // 演说家
    "Chanceler", // 宰相
    "Segundo sábio do confucionismo", // 儒家亚圣
    "Pai da botânica", // 植物学之父
    "Pensador taoista", // 道家思想家
    "Monarca", // 君主
    "Poeta de Chu", // 楚国诗人
    "Matemático", // 数学家
    "Astrônomo", // 天文学家
    "Pensador confucionista", // 儒家思想家
    "Chanceler de Qin", // 秦国相邦
    "Pensador legalista", // 法家思想家
    "Chanceler", // 丞相
    "Geógrafo", // 地理学家
    "Imperador", // 皇帝
    "Chanceler fundador", // 开国丞相
    "General da Liga Aqueia", // 亚该亚同盟将军
    "Rei hegemônico de Chu Ocidental", // 西楚霸王
    "Erudito confucionista", // 儒学家
    "Diplomata", // 外交家
    "Tribuno da plebe", // 保民官
    "Historiador", // 史学家
    "Comandante", // 将领
    "Ditador", // 独裁官
    "Rabino", // 拉比
    "Senador", // 元老
    "Chefe gaulês", // 高卢部落首领
    "Conselheiro de Otaviano", // 屋大维的谋臣
    "Poeta", // 诗人
    "Rainha", // 女王
    "Prefeito do pretório", // 禁卫军长官
    "Chefe germânico", // 日耳曼部落首领
    "Filósofo estoico", // 斯多葛派哲学家
    "Príncipe dos Apóstolos", // 十二使徒之首
    "Apóstolo", // 使徒
    "Pensador", // 思想家
    "Historiador judeu", // 犹太历史学家
    "Historiadora", // 女史学家
    "Biógrafo", // 传记作家
    "Pioneiro do papel", // 造纸术改进者
    "Escritor", // 作家
    "Médico", // 医学家
    "Bispo de Lyon", // 里昂主教
    "Médico célebre", // 名医
    "Rei de Wei", // 魏王
    "Jurista", // 法学家
    "Poeta da era Jian'an", // 建安诗人
    "Filósofo neoplatônico", // 新柏拉图主义哲学家
    "Bispo", // 主教
    "Pai do monaquismo", // 隐修之父
    "Pai da Igreja Armênia", // 亚美尼亚教会之父
    "Bispo de Mira", // 米拉主教
    "Bispo de Alexandria", // 亚历山大主教
    "Calígrafo", // 书法家
    "Mãe de Santo Agostinho", // 奥古斯丁之母
    "Monge eminente", // 高僧
    "Bispo de Milão", // 米兰主教
    "Pintor", // 画家
    "Tradutor de escrituras budistas", // 佛经翻译家
    "Tradutor da Bíblia para o latim", // 圣经拉丁文译者
    "Arcebispo de Constantinopla", // 君士坦丁堡大主教
    "Teólogo", // 神学家
    "General romano do Ocidente", // 西罗马将军
    "Patriarca de Alexandria", // 亚历山大牧首
    "Santo padroeiro", // 主保圣人
    "Papa", // 罗马教皇
    "Rei dos hunos", // 匈人王
    "Matemático das Dinastias do Sul", // 南朝数学家
    "Santa", // 女圣人
    "General bizantino", // 拜占庭将军
    "Ministro do reino ostrogodo", // 东哥特王国大臣
    "Jurista bizantino", // 拜占庭法学家
    "Historiador bizantino", // 拜占庭历史学家
    "Missionário", // 传教士
    "Poetisa árabe", // 阿拉伯女诗人
    "Ministro de palavra franca", // 谏臣
    "Médico e farmacólogo da dinastia Tang", // 唐代医药学家
    "Califa", // 哈里发
    "Monge budista da dinastia Tang", // 唐代高僧
    "Artífice da Reforma Taika", // 大化改新功臣
    "Governador", // 总督
    "Chanceler de Wu Zhou", // 武周宰相
    "Sexto patriarca do chan", // 禅宗六祖
    "Dama da corte", // 女官
    "Apóstolo dos germânicos", // 日耳曼人的使徒
    "Astrônomo da dinastia Tang", // 唐代天文学家
    "Mordomo do palácio franco", // 法兰克宫相
    "Monge que cruzou o mar até o Japão", // 东渡日本高僧
    "Poeta da dinastia Tang", // 唐代诗人
    "Sexto imã xiita", // 什叶派第六任伊玛目
    "Calígrafo da dinastia Tang", // 唐代书法家
    "Santa sufi", // 苏菲派女圣徒
    "Líder da revolução abássida", // 阿拔斯革命领袖
    "Consorte do imperador Xuanzong", // 唐玄宗贵妃
    "Alquimista", // 炼金术士
    "Poeta árabe", // 阿拉伯诗人
    "Vizir", // 维齐尔
    "Pai da álgebra", // 代数学之父
    "Filósofo do vedanta", // 吠檀多哲学家
    "Músico árabe", // 阿拉伯音乐家
    "Líder rebelde", // 起义领袖
    "Filósofo árabe", // 阿拉伯哲学家
    "Estudioso dos hadiths", // 圣训学家
    "Apóstolo dos eslavos", // 斯拉夫人的使徒
    "Poetisa da era Heian", // 平安时代女歌人
    "Ministro da Direita da era Heian", // 平安时代右大臣
    "Místico sufi", // 苏菲派神秘主义者
    "Filósofo islâmico", // 伊斯兰哲学家
    "Historiador árabe", // 阿拉伯历史学家
    "Cirurgião", // 外科医生
    "Grão-príncipe", // 大公
    "Pioneiro da óptica", // 光学家
    "Escritora da era Heian", // 平安时代女作家
    "Explorador viking", // 维京探险家
    "Inventor dos tipos móveis", // 活字印刷发明者
    "Ministro célebre", // 名臣
    "Filósofo neoconfucionista", // 理学家
    "Vizir seljúcida", // 塞尔柱帝国宰相
    "Cientista", // 科学家
    "Filósofo escolástico", // 经院哲学家
    "Homem de letras", // 文学家
    "Comentarista judeu", // 犹太经典注释家
    "Alto ministro real", // 王室重臣
    "Poetisa da dinastia Song", // 宋代女词人
    "Abade cisterciense", // 熙笃会修道院长
    "Abadessa beneditina", // 本笃会女修道院长
    "Arcebispo de Cantuária", // 坎特伯雷大主教
    "Engenheiro mecânico", // 机械工程师
    "Sudão", // 苏丹
    "Filósofo judeu", // 犹太哲学家
    "Filósofo da escola da mente", // 心学家
    "Santo sufi", // 苏菲派圣徒
    "Patriarca da escola Quanzhen", // 全真教掌教
    "Guerreiro da era Heian", // 平安时代武将
    "Poeta georgiano", // 格鲁吉亚诗人
    "Grão-cã", // 大汗
    "Justiça-mor", // 首席政法官
    "Historiador islandês", // 冰岛史学家
    "Chefe da Secretaria Imperial", // 中书令
    "Frade franciscano", // 方济各会修士
    "Biógrafo árabe", // 阿拉伯传记史家
    "Santo etíope", // 埃塞俄比亚圣徒
    "Astrônomo da dinastia Yuan", // 元代天文学家
    "Vizir do Ilcanato", // 伊儿汗国宰相
    "Viajante", // 旅行家
    "Pintor e calígrafo da dinastia Yuan", // 元代书画家
    "Ministro da corte", // 宫廷大臣
    "Lorde do Selo Privado", // 掌玺大臣
    "Primeiro-ministro de Majapahit", // 满者伯夷宰相
    "Guerreiro da era Kamakura", // 镰仓时代武将
    "Viajante marroquino", // 摩洛哥旅行家
    "Herói fundador", // 开国功臣
    "Abade", // 修道院长
    "Comandante-chefe", // 统帅
    "Condottiero", // 雇佣兵队长
    "Precursor da Reforma", // 宗教改革先驱
    "Príncipe herdeiro", // 王储
    "Romancista do fim da dinastia Yuan e início da Ming", // 元末明初小说家
    "Filósofo da história", // 历史哲学家
    "Freira dominicana", // 多明我会修女
    "Pirata", // 海盗
    "Primeiro conselheiro de Estado", // 领议政
    "Mestre do teatro nô", // 能乐大师
    "Escritora", // 女作家
    "Navegador da dinastia Ming", // 明代航海家
    "Reformador boêmio", // 波希米亚宗教改革家
    "Herói fundador da dinastia Lê posterior", // 后黎朝开国功臣
    "Escultor", // 雕塑家
    "Pintor neerlandês", // 尼德兰画家
    "Condestável de Castela", // 卡斯蒂利亚总管
    "Ministro da Guerra", // 兵部尚书
    "Inventor da imprensa", // 印刷术发明者
    "Regente", // 摄政
    "Líder militar", // 军事领袖
    "Monge pintor da era Muromachi", // 室町时代画僧
    "Inquisidor-geral", // 大裁判官
    "Ministro da Fazenda", // 财政大臣
    "Navegador", // 航海家
    "Frade dominicano", // 多明我会修士
    "Beldade florentina", // 佛罗伦萨美人
    "Banqueiro", // 银行家
    "Humanista", // 人文主义者
    "Filósofo político", // 政治哲学家
    "Pintor da dinastia Ming", // 明代画家
    "Filósofo da escola da mente da dinastia Ming", // 明代心学家
    "Lorde chanceler", // 大法官
    "Santo", // 圣人
    "Cavaleiro", // 骑士
    "Pai da Reforma", // 宗教改革发起者
    "Reformador", // 宗教改革家
    "Ministro-chefe de Henrique VIII", // 亨利八世首席大臣
    "Santo hindu", // 印度教圣人
    "Líder da Guerra dos Camponeses", // 农民战争领袖
    "Arquiteto otomano", // 奥斯曼建筑师
    "Explorador", // 探险家
    "Tradutor da Bíblia para o inglês", // 英文圣经译者
    "Grão-vizir otomano", // 奥斯曼大维齐尔
    "Músico da corte mogol", // 莫卧儿宫廷乐师
    "Romancista da dinastia Ming", // 明代小说家
    "Pintora", // 女画家
    "Missionário jesuíta", // 耶稣会传教士
    "Cartógrafo", // 地图学家
    "Funcionário íntegro", // 清官
    "Anatomista", // 解剖学家
    "Reformadora carmelita", // 加尔默罗会改革者
    "Médico e farmacólogo da dinastia Ming", // 明代医药学家
    "Daimiô", // 大名
    "Compositor", // 作曲家
    "Grão-secretário principal", // 内阁首辅
    "Pensador da dinastia Ming", // 明代思想家
    "Ministro de Akbar", // 阿克巴大臣
    "Pirata", // 女海盗
    "Czar", // 沙皇
    "Ministro de Estado", // 国务大臣
    "Estatuder", // 执政
    "Regente imperial", // 关白
    "Secretário de Estado de Filipe II", // 腓力二世国务秘书
    "Frade carmelita", // 加尔默罗会修士
    "Físico", // 物理学家
    "Comandante naval", // 水军统制使
    "Inventor dos logaritmos", // 对数发明者
    "Ministro", // 大臣
    "Presidente da Suprema Corte", // 首席大法官
    "Missionário jesuíta na China", // 耶稣会来华传教士
    "Valido do rei", // 宠臣
    "Cientista da dinastia Ming", // 明代科学家
    "Dramaturgo", // 剧作家
    "Miniaturista", // 细密画家
    "Xá", // 沙阿
    "Comandante", // 女将
    "Pintor flamengo", // 佛兰德斯画家
    "Descobridor da circulação sanguínea", // 血液循环发现者
    "Líder parlamentar", // 议会领袖
    "Espadachim", // 剑术家
    "Ministro-chefe de Luís XIII", // 路易十三首席大臣
    "Primeira santa da América", // 美洲首位圣女
    "Ministro-chefe", // 首席大臣
    "Geógrafo da dinastia Ming", // 明代地理学家
    "Duque de Buckingham", // 白金汉公爵
    "Conde de Strafford", // 斯特拉福德伯爵
    "Atamã cossaco", // 哥萨克盖特曼
    "Líder parlamentarista", // 议会派领袖
    "Princesa powhatan", // 波瓦坦部落公主
    "Almirante", // 上将
    "Lorde protetor", // 护国公
    "Marechal", // 元帅
    "Pensador da transição Ming-Qing", // 明末清初思想家
    "Comandante-chefe do exército parlamentar", // 议会军总司令
    "Controlador-geral das Finanças", // 财政总监
    "Fabulista", // 寓言诗人
    "Grande pensionário", // 大议长
    "Epistológrafo", // 书信作家
    "Químico", // 化学家
    "Autor de contos de fadas", // 童话作家
    "Pai da microbiologia", // 微生物学之父
    "Pirata galês", // 威尔士海盗
    "Matemático do wasan", // 和算数学家
    "Poeta de haicais da era Edo", // 江户时代俳句诗人
    "Atriz", // 女演员
    "Décimo guru sikh", // 锡克教第十代古鲁
    "Economista", // 经济学家
    "Primeiro-ministro", // 首相
    "Compositor alemão naturalizado britânico", // 英籍德国作曲家
    "Pensador do Iluminismo", // 启蒙思想家
    "Pai fundador", // 开国元勋
    "Botânico", // 植物学家
    "Naturalista", // 博物学家
    "Imperatriz", // 女皇
    "Trovador armênio", // 亚美尼亚吟游诗人
    "Romancista da dinastia Qing", // 清代小说家
    "Ministro das Relações Exteriores", // 外交大臣
    "Favorita do rei da França", // 法王情妇
    "Pai da economia", // 经济学之父
    "Aventureiro", // 冒险家
    "Político radical", // 激进派政治家
    "Pai da geologia", // 地质学之父
    "Secretário de Estado principal", // 首席国务大臣
    "Estudioso do kokugaku", // 国学家
    "Presidente", // 总统
    "Pioneiro da máquina a vapor", // 蒸汽机改良者
    "Governador da Virgínia", // 弗吉尼亚州州长
    "Presidente", // 主席
    "Pensador revolucionário", // 革命思想家
    "Conselheiro privado", // 枢密大臣
    "Favorito de Catarina, a Grande", // 叶卡捷琳娜二世宠臣
    "Ministro marata", // 马拉塔帝国大臣
    "Revolucionário", // 革命家
    "Pai da química moderna", // 近代化学之父
    "Escritor abolicionista", // 废奴主义作家
    "Primeiro presidente da Suprema Corte", // 首任首席大法官
    "Pioneiro da independência", // 独立先驱
    "Filósofo utilitarista", // 功利主义哲学家
    "Escritora feminista", // 女权作家
    "Pai da imunologia", // 免疫学之父
    "Ministro todo-poderoso", // 权臣
    "Artista de ukiyo-e", // 浮世绘画家
    "Líder girondino", // 吉伦特派领袖
    "Primeiro secretário do Tesouro", // 首任财政部长
    "Vice-presidente", // 副总统
    "Reformista", // 改革家
    "Líder jacobino", // 雅各宾派领袖
    "Tenente-general", // 中将
    "Filósofa feminista", // 女权主义哲学家
    "Ministro da Polícia", // 警务大臣
    "Líder abolicionista", // 废奴运动领袖
    "Jornalista revolucionário", // 革命记者
    "Pai da independência", // 独立之父
    "Dama da sociedade", // 名媛
    "Inventor do descaroçador de algodão", // 轧棉机发明者
    "Líder shawnee", // 肖尼族领袖
    "Heroína da independência", // 独立运动女英雄
    "Paleontólogo", // 古生物学家
    "Comandante", // 指挥官
    "Pirata da dinastia Qing", // 清代女海盗
    "Libertador", // 解放者
    "Secretário de Estado", // 国务卿
    "Diretor supremo", // 最高执政官
    "Reformador prisional", // 监狱改革家
    "Heroína da independência hispano-americana", // 拉美独立战争女将
    "Pai da ferrovia", // 铁路之父
    "Fundador da Singapura moderna", // 新加坡开埠者
    "Violinista", // 小提琴家
    "Presidente da Grã-Colômbia", // 大哥伦比亚总统
    "Compilador de contos populares", // 童话搜集者
    "Comissário imperial", // 钦差大臣
    "Guia indígena", // 印第安女向导
    "Inventor do telégrafo", // 电报发明者
    "Pioneiro da computação", // 计算机先驱
    "Líder dezembrista", // 十二月党人领袖
    "Presidente da Bolívia", // 玻利维亚总统
    "Abolicionista", // 废奴主义者
    "Geólogo", // 地质学家
    "Poeta em urdu", // 乌尔都语诗人
    "Fundador do positivismo", // 实证主义奠基人
    "Chefe do Estado-Maior", // 总参谋长
    "Cardeal", // 枢机主教
    "Líder mórmon", // 摩门教领袖
    "Presidente regente", // 摄政总统
    "Bailarina", // 芭蕾舞演员
    "Pensador político", // 政治思想家
    "Compositora", // 女作曲家
    "Engenheiro", // 工程师
    "Grão-vizir cajar", // 恺加王朝宰相
    "General em chefe confederado", // 邦联军总司令
    "Pioneiro do turismo", // 旅游业先驱
    "Inventor do braile", // 盲文发明者
    "Pensador anarquista", // 无政府主义思想家
    "Prefeito do Sena", // 塞纳省省长
    "Primeiro bispo anglicano africano", // 首位非洲裔圣公会主教
    "Político liberal", // 自由党政治家
    "Industrial", // 实业家
    "Pai do existencialismo", // 存在主义之父
    "Fisiologista", // 生理学家
    "Rei Celestial", // 天王
    "Poeta ucraniano", // 乌克兰诗人
    "Tairō", // 大老
    "Obstetra", // 产科医生
    "Pianista", // 女钢琴家
    "Ativista pelos direitos das mulheres", // 女权运动者
    "Pioneira da enfermagem", // 护理先驱
    "Soprano", // 女高音歌唱家
    "Designer de artigos de couro", // 皮具设计师
    "Patologista", // 病理学家
    "Arqueólogo", // 考古学家
    "Pai da genética", // 遗传学之父
    "Microbiologista", // 微生物学家
    "Líder operário", // 工人运动领袖
    "Biólogo", // 生物学家
    "Veterano do movimento nacional", // 民族运动元老
    "Procurador-geral do Santo Sínodo", // 至圣主教公会总监
    "Fundador da Cruz Vermelha", // 红十字会创办人
    "Líder guerreiro apache", // 阿帕奇战争领袖
    "Combatente da Comuna de Paris", // 巴黎公社女战士
    "Patriota do Bakumatsu", // 幕末志士
    "Um dos três grandes heróis da Restauração Meiji", // 明治维新三杰
    "Reformadora social", // 女社会改革家
    "Exploradora", // 女探险家
    "Epidemiologista", // 流行病学家
    "Magnata do aço", // 钢铁大王
    "Imperatriz-viúva", // 太后
    "Secretário das Colônias", // 殖民地大臣
    "Físico-químico", // 物理化学家
    "Magnata do petróleo", // 石油大亨
    "Filósofo pragmatista", // 实用主义哲学家
    "Líder social-democrata", // 社民党领袖
    "Líder guerreiro lakota", // 拉科塔战争领袖
    "Líder da resistência axânti", // 阿散蒂抗英领袖
    "Juiz da Suprema Corte", // 最高法院大法官
    "Primeiro-ministro", // 总理
    "Primeiro santo", // 首位圣人
    "Bacteriologista", // 细菌学家
    "Santa de Lourdes", // 卢尔德圣女
    "Ministro das Relações Exteriores", // 外务大臣
    "Inventor do automóvel", // 汽车发明者
    "Ministro das Relações Exteriores", // 外交部长
    "Líder do autogoverno irlandês", // 自治运动领袖
    "Inventor", // 发明家
    "Inventor do telefone", // 电话发明者
    "Editor de jornais", // 报业家
    "Lógico", // 逻辑学家
    "Líder do Partido da Ilustração", // 开化派领袖
    "Neurocientista", // 神经科学家
    "Imperador do Japão", // 天皇
    "Chefe do Estado-Maior austro-húngaro", // 奥匈总参谋长
    "Líder independentista", // 独立运动领袖
    "Membro da Naródnaia Vólia", // 民意党人
    "Imunologista", // 免疫学家
    "Chefe da França de Vichy", // 维希法国元首
    "Fundador da psicanálise", // 精神分析学奠基人
    "Líder do movimento nacional", // 民族运动领袖
    "Fundador do Partido Trabalhista", // 工党缔造者
    "Líder do movimento internacional de mulheres", // 国际妇女运动领袖
    "Pai da astronáutica", // 航天之父
    "Líder da Reforma dos Cem Dias", // 戊戌变法领袖
    "Inventor do motor a diesel", // 柴油机发明者
    "Sociólogo", // 社会学家
    "Líder da resistência líbia", // 利比亚抗意领袖
    "Fundador da fenomenologia", // 现象学奠基人
    "Líder socialista", // 社会党领袖
    "Presidente", // 大总统
    "Fundador do sionismo", // 锡安主义奠基人
    "Generalíssimo", // 特级上将
    "Fundador do judô", // 柔道奠基人
    "Engenheiro ferroviário", // 铁路工程师
    "Pioneiro do cinema", // 电影先驱
    "Pintor georgiano", // 格鲁吉亚画家
    "Reformador hindu", // 印度教改革家
    "Magnata do automóvel", // 汽车大王
    "Pintor moderno", // 现代画家
    "Químico agrícola", // 农业化学家
    "Líder nacional-democrata", // 民族民主党领袖
    "Nacionalista", // 民族主义者
    "Escultora", // 女雕塑家
    "Um dos seis cavalheiros da Reforma dos Cem Dias", // 戊戌六君子
    "Líder do Partido do Congresso", // 国大党领袖
    "Autor de livros infantis", // 童书作家
    "Geneticista", // 遗传学家
    "Presidente provisório", // 临时大总统
    "Maestro", // 指挥家
    "Inventor do avião", // 飞机发明者
    "Gravurista", // 女版画家
    "Chefe de Estado", // 国家元首
    "Místico", // 神秘主义者
    "Pedagogo soviético", // 苏联教育家
    "Compositor armênio", // 亚美尼亚作曲家
    "Dirigente soviético", // 苏俄领导人
    "Poetisa ucraniana", // 乌克兰女诗人
    "Fundador do Partido Comunista", // 共产党缔造者
    "Diplomata", // 女外交家
    "Comissário soviético das Relações Exteriores", // 苏俄外交人民委员
    "Freira carmelita", // 加尔默罗会修女
    "Tenor", // 男高音歌唱家
    "Pioneiro da aviação", // 航空先驱
    "Inventor do rádio", // 无线电发明者
    "Líder nacionalista", // 民族主义领袖
    "Psicólogo", // 心理学家
    "Vice-primeiro-ministro", // 副总理
    "Revolucionária do fim da dinastia Qing", // 清末女革命家
    "Comissário das Relações Exteriores", // 外交人民委员
    "Dançarina", // 舞女
    "Violoncelista", // 大提琴家
    "Presidente do banco central", // 国家银行行长
    "Líder revolucionário", // 革命领袖
    "Físico nuclear", // 核物理学家
    "Dirigente", // 领导人
    "Pioneira dos direitos das mulheres na Indonésia", // 印尼女权先驱
    "Primeira mulher parlamentar", // 首位女议员
    "Ativista da independência", // 独立运动家
    "Sábio hindu", // 印度教圣者
    "General de cinco estrelas", // 五星上将
    "Secretário do Trabalho", // 劳工部长
    "Escritor em híndi", // 印地语作家
    "Geofísico", // 地球物理学家
    "Empresário", // 企业家
    "Chefe do governo provisório", // 临时政府总理
    "Descobridor da penicilina", // 青霉素发现者
    "Escritor moderno", // 现代文学家
    "Marechal do ar", // 空军上将
    "Engenheiro de foguetes", // 火箭工程师
    "Poeta libanês", // 黎巴嫩诗人
    "Escritor de língua alemã", // 德语作家
    "Estilista", // 时装设计师
    "Embaixador nas Nações Unidas", // 驻联合国代表
    "Compositor azerbaijano", // 阿塞拜疆作曲家
    "Secretário do partido em Leningrado", // 列宁格勒州委书记
    "Alpinista", // 登山家
    "Comissário da Indústria Pesada", // 重工业人民委员
    "Comandante-chefe do Exército Popular de Libertação", // 人民解放军总司令
    "Pianista", // 钢琴家
    "Frade capuchinho", // 嘉布遣会修士
    "Artista", // 艺术家
    "Política feminista", // 女权政治家
    "General", // 大将
    "Poeta anglo-americano", // 英美诗人
    "Teórico", // 理论家
    "Pai da União Europeia", // 欧洲联盟之父
    "Líder do exército revolucionário ucraniano", // 乌克兰革命军领袖
    "Chefe de Estado", // 元首
    "Comediante", // 喜剧演员
    "Romancista policial", // 推理小说家
    "Cantor de tango", // 探戈歌手
    "Cineasta", // 电影导演
    "Filósofo marxista", // 马克思主义哲学家
    "Pai da Constituição", // 宪法之父
    "Descobridor da insulina", // 胰岛素发现者
    "Enxadrista", // 国际象棋棋手
    "Violonista", // 吉他演奏家
    "Líder chetnik", // 切特尼克领袖
    "Grão-mestre de wing chun", // 咏春拳宗师
    "Padre franciscano", // 方济各会神父
    "Vice-líder do Partido Nazista", // 纳粹党副元首
    "Artista da ópera de Pequim", // 京剧表演艺术家
    "Fundador da Panasonic", // 松下电器创办人
    "Pai da cibernética", // 控制论之父
    "Diplomata", // 外交官
    "Diretor do FBI", // 联邦调查局局长
    "Jogador de beisebol", // 棒球运动员
    "Líder comunista", // 共产党领袖
    "Chefe ideológico", // 意识形态主管
    "Primeiro secretário-geral da ONU", // 首任联合国秘书长
    "Líder fascista", // 法西斯联盟领袖
    "Fundista", // 长跑运动员
    "Herói nacional da Indonésia", // 印尼民族英雄
    "Aviadora", // 女飞行员
    "Grão-mufti de Jerusalém", // 耶路撒冷大穆夫提
    "Monge", // 僧人
    "Ministro da Saúde", // 卫生大臣
    "Primeiro-ministro do Conselho de Estado", // 国务院总理
    "Nacionalista argelino", // 阿尔及利亚民族主义者
    "Gravurista", // 版画家
    "Cantora", // 女歌唱家
    "Escritor moderno", // 现代作家
    "Comissário do Povo para Assuntos Internos", // 内务人民委员
    "Músico de jazz", // 爵士音乐家
    "Escritor russo-americano", // 俄裔美国作家
    "Poeta nacional de Bangladesh", // 孟加拉国民诗人
    "Tenista", // 女网球运动员
    "Líder da resistência", // 抵抗运动领袖
    "Físico teórico", // 理论物理学家
    "Ativista nigeriana pelos direitos das mulheres", // 尼日利亚女权活动家
    "Reichsführer da SS", // 党卫队全国领袖
    "Produtor de animação", // 动画制片人
    "Piloto", // 飞行员
    "Filósofo da ciência", // 科学哲学家
    "Cineasta", // 女导演
    "General de divisão", // 少将
    "Líder curdo", // 库尔德领袖
    "Paleoantropólogo", // 古人类学家
    "Fundador do Partido Social Nacionalista Sírio", // 叙利亚社会民族党缔造者
    "Alto oficial da SS", // 党卫队高级官员
    "Pai da bomba atômica", // 原子弹之父
    "Teórico da arquitetura", // 建筑学家
    "Líder supremo", // 最高领导人
    "Ministro da Saúde", // 卫生部长
    "Filósofo existencialista", // 存在主义哲学家
    "Compositor moderno", // 现代作曲家
    "Secretário-geral da ONU", // 联合国秘书长
    "Jogador de hóquei", // 曲棍球运动员
    "Pastor luterano", // 路德宗牧师
    "Fundador da Honda", // 本田公司创办人
    "Cientista da computação", // 计算机科学家
    "Mangaká", // 漫画家
    "Ator", // 演员
    "Biólogo marinho", // 海洋生物学家
    "Federalista europeu", // 欧洲联邦主义者
    "Coronel", // 上校
    "Filósofo analítico", // 分析哲学家
    "Empresária de cosméticos", // 化妆品企业家
    "Senador", // 参议员
    "Político nigeriano", // 尼日利亚政治家
    "Neurobiólogo", // 神经生物学家
    "Presidente de Gana", // 加纳总统
    "Guitarrista de jazz", // 爵士吉他手
    "Fundador do Partido Baath", // 复兴党缔造者
    "Humanitário", // 人道主义者
    "Atriz do cinema mudo", // 默片女演员
    "Explorador dos oceanos", // 海洋探险家
    "Astrofísico", // 天体物理学家
    "General do Exército Popular", // 人民军大将
    "Pediatra", // 儿科医生
    "Cientista espacial", // 航天科学家
    "Físico experimental", // 实验物理学家
    "Pai da ciência da computação", // 计算机科学之父
    "Político conservador", // 保守党政治家
    "Cantora síria", // 叙利亚女歌手
    "Maratonista", // 马拉松运动员
    "Ativista dos direitos civis", // 民权运动者
    "Atleta", // 田径运动员
    "Mensageira da resistência", // 地下信使
    "Alpinista sherpa", // 夏尔巴登山家
    "Virologista", // 病毒学家
    "Líder da independência", // 独立领袖
    "Jogador de futebol", // 足球运动员
    "Cantora de jazz", // 女爵士歌手
    "Cantor", // 歌手
    "Cantora", // 女歌手
    "Pai da teoria da informação", // 信息论之父
    "Biólogo molecular", // 分子生物学家
    "Arquiteto sino-americano", // 华裔美国建筑师
    "Artista nigeriano", // 尼日利亚艺术家
    "Arcebispo de San Salvador", // 圣萨尔瓦多大主教
    "Mestre do xiangsheng", // 相声大师
    "Líder druso libanês", // 黎巴嫩德鲁兹派领袖
    "Atleta", // 女田径运动员
    "Matemática da NASA", // 航天数学家
    "Pregador evangélico", // 福音布道家
    "Primeira-dama", // 第一夫人
    "Ciclista", // 自行车运动员
    "Presidente de Bangladesh", // 孟加拉国总统
    "Sitarista", // 西塔琴演奏家
    "Estrela da canção da era republicana", // 民国女歌星
    "Escritora moderna", // 现代女作家
    "Líder da revolta Mau Mau", // 茅茅起义领袖
    "Ativista antinazista", // 反纳粹活动家
    "Presidente da Tanzânia", // 坦桑尼亚总统
    "Secretário-geral do Partido Comunista", // 共产党总书记
    "Arcebispo de Uganda", // 乌干达大主教
    "Cineasta senegalês", // 塞内加尔导演
    "Poeta sírio", // 叙利亚诗人
    "Psiquiatra", // 精神病学家
    "Primeiro-ministro de Singapura", // 新加坡总理
    "Antropólogo", // 人类学家
    "Romancista de wuxia", // 武侠小说家
    "Líder da independência da Guiné-Bissau", // 几内亚比绍独立运动领袖
    "Escritor indonésio", // 印尼作家
    "Dirigente cambojano", // 柬埔寨领导人
    "Procurador-geral", // 司法部长
    "Escritor colombiano", // 哥伦比亚作家
    "Presidente do Parlamento Europeu", // 欧洲议会议长
    "Cantora libanesa", // 黎巴嫩女歌手
    "Músico", // 音乐人
    "Líder dos direitos civis", // 民权运动领袖
    "Ator malaio", // 马来西亚演员
    "Escritora senegalesa", // 塞内加尔女作家
    "Autora de um diário", // 日记作者
    "Jornalista", // 女记者
    "Presidente do Estado da Palestina", // 巴勒斯坦国总统
    "Ator armênio", // 亚美尼亚演员
    "Filósofo desconstrucionista", // 解构主义哲学家
    "Lutador", // 摔跤运动员
    "Astronauta", // 宇航员
    "Político queniano", // 肯尼亚政治家
    "Pai do arroz híbrido", // 杂交水稻之父
    "Escritor nigeriano", // 尼日利亚作家
    "Cantor country", // 乡村歌手
    "Pintor colombiano", // 哥伦比亚画家
    "Fundista etíope", // 埃塞俄比亚长跑运动员
    "Artista coreano-americano", // 韩裔美国艺术家
    "Maratonista etíope", // 埃塞俄比亚马拉松运动员
    "Pintor etíope", // 埃塞俄比亚画家
    "Cantor de rock", // 摇滚歌手
    "Piloto de corrida", // 赛车手
    "Pintor moçambicano", // 莫桑比克画家
    "Escritor queniano", // 肯尼亚作家
    "Músico nigeriano", // 尼日利亚音乐家
    "Músico", // 音乐家
    "Juiz antimáfia", // 反黑手党法官
    "Músico malinês", // 马里音乐家
    "Ambientalista queniana", // 肯尼亚环保活动家
    "Cantor", // 歌唱家
    "Artista marcial", // 武术家
    "Poeta palestino", // 巴勒斯坦诗人
    "Cantora cabo-verdiana", // 佛得角女歌手
    "Boxeador", // 拳击手
    "Escritora ganesa", // 加纳女作家
    "Dirigente líbio", // 利比亚领导人
    "Guitarrista", // 吉他手
    "Químico atmosférico", // 大气化学家
    "Músico eletrônico", // 电子音乐家
    "Escritora nigeriana", // 尼日利亚女作家
    "Violoncelista", // 女大提琴家
    "Cantor de reggae jamaicano", // 牙买加雷鬼歌手
    "Jogador de futebol norte-irlandês", // 北爱尔兰足球运动员
    "Barreirista ugandense", // 乌干达跨栏运动员
    "Presidente de Burkina Faso", // 布基纳法索总统
    "Astronauta", // 女宇航员
    "Cofundador da Apple", // 苹果公司创办人
    "Cantor pop", // 流行歌手
    "Músico de rock", // 摇滚音乐人
    "Maratonista queniano", // 肯尼亚马拉松运动员
    "Contador de histórias", // 说书人
    "Talhador de pedra", // 制石人
    "Mascate", // 交换货物的行商
    "Adolescente", // 青少年
    "Cadete da Academia Militar de Baoding", // 保定军校学生
    "Cadete do exército no Japão", // 留日陆军学生
    "Oficial do exército revolucionário", // 革命军军官
    "Diretor da Academia de Whampoa", // 黄埔军校校长
    "Comandante-chefe do Exército Nacional Revolucionário", // 国民革命军总司令
    "Presidente do Governo Nacionalista", // 国民政府主席
    "Presidente da Comissão de Assuntos Militares", // 军事委员会委员长
    "Presidente da República da China", // 中华民国总统
    "Erudito", // 学者
    "Princesa", // 公主
    "Advogado", // 律师
    "Resto da Ásia Oriental", // 东亚其他
    "Coreia do Norte", // 朝鲜
    "Coreia do Sul", // 韩国
    "Laos", // 老挝
    "Tailândia", // 泰国
    "Indonésia", // 印度尼西亚
    "Malásia", // 马来西亚
    "Uganda", // 乌干达
    "Tanzânia", // 坦桑尼亚
    "Ruanda", // 卢旺达
    "Burundi", // 布隆迪
    "Axum", // 阿克苏姆
    "Turquia", // 土耳其
    "Argélia", // 阿尔及利亚
    "Líbia", // 利比亚
    "Bangladesh", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Austrália", // 澳大利亚
    "Polinésia", // 波利尼西亚
    "Belarus", // 白俄罗斯
    "Eslováquia", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nicarágua", // 尼加拉瓜
    "Haiti", // 海地
    "República Dominicana", // 多米尼加
    "Bolívia", // 玻利维亚
    "Equador", // 厄瓜多尔
    "Jordânia", // 约旦
    "Israel", // 以色列
    "Arábia Saudita", // 沙特阿拉伯
    "Iêmen", // 也门
    "Omã", // 阿曼
    "Afeganistão", // 阿富汗
    "Nigéria", // 尼日利亚
    "Gana", // 加纳
    "Costa do Marfim", // 科特迪瓦
    "Benin", // 贝宁
    "Mali", // 马里
    "Níger", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Senegal", // 塞内加尔
    "Paleolítico", // 旧石器时代
    "Neolítico", // 新石器时代
    "Pré-História", // 史前时期
    "Dinastia Xia", // 夏代
    "Dinastia Shang", // 商代
    "Zhou Ocidental", // 西周
    "Zhou Oriental", // 东周
    "Dinastia Qin", // 秦代
    "Han Ocidental", // 西汉
    "Dinastia Xin", // 新朝
    "Han Oriental", // 东汉
    "Três Reinos", // 三国时期
    "Jin Ocidental", // 西晋
    "Jin Oriental e Dezesseis Reinos", // 东晋十六国
    "Dinastias do Norte e do Sul", // 南北朝
    "Dinastia Sui", // 隋代
    "Dinastia Tang", // 唐代
    "Cinco Dinastias e Dez Reinos", // 五代十国
    "Dinastia Song", // 宋代
    "Dinastia Yuan", // 元代
    "Dinastia Ming", // 明代
    "Dinastia Qing", // 清代
    "Era republicana", // 民国时期
    "Época contemporânea", // 现代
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
    "Três Reinos da Coreia", // 三国时代
    "Silla Unificada", // 统一新罗时期
    "Domínio colonial japonês", // 日本殖民时期
    "Văn Lang", // 文郎国时期
    "Domínio chinês", // 北属时期
    "Dinastias Ngô, Đinh e Lê anterior", // 吴丁前黎三朝
    "Dinastia Lý", // 李朝
    "Dinastia Trần", // 陈朝
    "Dinastia Hồ e domínio Ming", // 胡朝与属明时期
    "Dinastia Lê posterior", // 后黎朝
    "Dinastia Tây Sơn", // 西山朝
    "Dinastia Nguyễn", // 阮朝
    "Domínio francês", // 法属时期
    "Cidades-Estado pyu", // 骠国时期
    "Reino de Pagan", // 蒲甘王朝
    "Época de reinos rivais", // 诸国并立时期
    "Dinastia Toungoo", // 东吁王朝
    "Dinastia Konbaung", // 贡榜王朝
    "Domínio britânico", // 英属时期
    "Funan e Chenla", // 扶南与真腊时期
    "Império Khmer", // 吴哥王朝
    "Período pós-Angkor", // 后吴哥时期
    "Protetorado francês", // 法国保护时期
    "Reino independente", // 独立王国时期
    "Anos de guerra", // 战乱时期
    "Chenla", // 真腊时期
    "Lan Xang", // 澜沧王国
    "Três reinos do Laos", // 三国分立时期
    "Reino independente", // 王国独立时期
    "Dvaravati", // 堕罗钵底时期
    "Reino de Sukhothai", // 素可泰王朝
    "Reino de Ayutthaya", // 阿瑜陀耶王朝
    "Reino de Thonburi", // 吞武里王朝
    "Era Rattanakosin", // 曼谷王朝
    "Monarquia constitucional", // 君主立宪时期
    "Época pré-colonial", // 前殖民时期
    "Época colonial espanhola", // 西班牙殖民时期
    "Domínio norte-americano", // 美国统治时期
    "República", // 共和国时期
    "Reinos indianizados", // 印度化王国时期
    "Srivijaya", // 室利佛逝时期
    "Reino de Singhasari", // 新柯沙里王朝
    "Majapahit", // 满者伯夷时期
    "Sultanatos islâmicos", // 伊斯兰苏丹国时期
    "Época colonial holandesa", // 荷兰殖民时期
    "Ocupação japonesa", // 日占时期
    "Langkasuka", // 狼牙修时期
    "Sultanato de Malaca", // 马六甲王朝
    "Domínio português e holandês", // 葡荷殖民时期
    "Época colonial britânica", // 英国殖民时期
    "Idade do Ferro", // 铁器时代
    "Bunyoro e Buganda", // 布尼奥罗与布干达王国时期
    "Protetorado britânico", // 英国保护国时期
    "Desde a independência", // 独立后时期
    "Cidades-Estado suaílis", // 斯瓦希里城邦时期
    "Época portuguesa", // 葡萄牙时期
    "Domínio omanense", // 阿曼统治时期
    "Domínio colonial", // 殖民统治时期
    "Reino de Ruanda", // 卢旺达王国时期
    "Época colonial alemã", // 德国殖民时期
    "Domínio belga", // 比利时统治时期
    "Reino do Burundi", // 布隆迪王国时期
    "Domínio alemão e belga", // 德国与比利时统治时期
    "Primeiros anos da independência", // 独立初期
    "Guerra civil", // 内战时期
    "Período pré-axumita", // 前阿克苏姆时期
    "Reino de Axum", // 阿克苏姆王国时期
    "Dinastia Zagwe", // 扎格维王朝
    "Dinastia Salomônica", // 所罗门王朝
    "Era dos Príncipes", // 王子时代
    "Renascimento imperial", // 帝国复兴时期
    "Época do Derg", // 德格时期
    "Reino hitita", // 赫梯王国时期
    "Frígia e Lídia", // 弗里吉亚与吕底亚时期
    "Época persa e helenística", // 波斯与希腊化时期
    "Domínio romano", // 罗马统治时期
    "Época bizantina", // 拜占庭时期
    "Época seljúcida", // 塞尔柱时期
    "Época tinita e Império Antigo", // 早王朝与古王国时期
    "Primeiro Período Intermediário e Império Médio", // 第一中间期与中王国时期
    "Segundo Período Intermediário", // 第二中间期
    "Império Novo", // 新王国时期
    "Terceiro Período Intermediário e Época Baixa", // 第三中间期与后期埃及
    "Época ptolomaica e romana", // 托勒密与罗马时期
    "Domínio árabe", // 阿拉伯统治时期
    "Dinastias fatímida e aiúbida", // 法蒂玛与阿尤布王朝
    "Época mameluca e otomana", // 马穆鲁克与奥斯曼时期
    "Dinastia de Muhammad Ali", // 穆罕默德·阿里王朝
    "Reino de Kerma", // 早期库施王国时期
    "Domínio egípcio", // 埃及统治时期
    "Reino de Kush", // 库施王国
    "Reinos núbios", // 努比亚诸王国时期
    "Sultanato Funj", // 芬吉苏丹国
    "Domínio turco-egípcio", // 土耳其—埃及统治时期
    "Estado mahdista", // 马赫迪国家时期
    "Condomínio anglo-egípcio", // 英埃共管时期
    "Reino da Mauritânia", // 毛里塔尼亚王国
    "Reinos berberes", // 柏柏尔诸国时期
    "Conquista árabe e idríssidas", // 阿拉伯征服与伊德里斯时期
    "Dinastias berberes", // 柏柏尔诸王朝时期
    "Dinastia saadiana", // 萨阿德王朝
    "Dinastia alauita", // 阿拉维王朝
    "Protetorado francês e espanhol", // 法国与西班牙保护时期
    "Reino da Numídia", // 努米底亚王国
    "Época vândala e bizantina", // 汪达尔与拜占庭时期
    "Dinastias árabes e berberes", // 阿拉伯与柏柏尔诸王朝时期
    "Domínio otomano", // 奥斯曼统治时期
    "Época colonial francesa", // 法国殖民时期
    "Época cartaginesa", // 迦太基时期
    "Cirene e Cartago", // 昔兰尼与迦太基时期
    "Época colonial italiana", // 意大利殖民时期
    "Reino da Líbia", // 利比亚王国时期
    "Época de Kadafi", // 卡扎菲时期
    "Civilização de Harappa", // 哈拉帕文明
    "Período védico", // 吠陀时期
    "Mahajanapadas", // 十六雄国时期
    "Império Máuria", // 孔雀王朝
    "Época de reinos rivais", // 列国并立时期
    "Império Gupta", // 笈多王朝
    "Reinos pós-Gupta", // 后笈多诸国时期
    "Sultanato de Délhi", // 德里苏丹国
    "Império Mogol", // 莫卧儿帝国
    "Domínio britânico", // 英国统治时期
    "Raj britânico", // 英属印度时期
    "Período Sangam", // 桑伽姆时期
    "Época kalabhra e pallava", // 卡拉布拉与帕拉瓦时期
    "Dinastia Chola", // 朱罗王朝
    "Dinastia Pandya", // 潘地亚王朝
    "Império de Vijayanagara", // 毗奢耶那伽罗帝国
    "Período nayaka", // 纳耶克时期
    "Dinastia Satavahana", // 百乘王朝
    "Dinastia Vakataka", // 伐卡塔卡王朝
    "Época chalukya e rashtrakuta", // 遮娄其与拉什特拉库塔时期
    "Época yadava e kakatiya", // 雅达瓦与卡卡提亚时期
    "Sultanatos bahmani e do Decão", // 巴赫曼尼与德干诸苏丹国时期
    "Domínio mogol", // 莫卧儿统治时期
    "Época mogol e do nizam", // 莫卧儿与尼扎姆时期
    "Época indo-grega e kushana", // 印度-希腊与贵霜时期
    "Heftalitas e reinos regionais", // 嚈哒与诸王国时期
    "Época gasnévida e do Sultanato de Délhi", // 伽色尼与德里苏丹国时期
    "Domínio durrani e sikh", // 杜兰尼与锡克统治时期
    "Dinastias Pala e Sena", // 波罗与犀那王朝
    "Sultanatos de Délhi e de Bengala", // 德里与孟加拉苏丹国时期
    "Paquistão Oriental", // 东巴基斯坦时期
    "Dinastia Licchavi", // 李查维王朝
    "Período thakuri", // 塔库里时期
    "Dinastia Malla", // 马拉王朝
    "Dinastia Shah", // 沙阿王朝
    "Domínio dos Rana", // 拉纳家族统治时期
    "Período de Anuradhapura", // 阿努拉德普勒时期
    "Domínio chola e Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Reinos divididos", // 王国分立时期
    "Época colonial portuguesa", // 葡萄牙殖民时期
    "Época aborígine", // 原住民时期
    "Corrida do ouro", // 淘金热时期
    "Federação", // 联邦时期
    "Primeiro período maori", // 毛利早期
    "Período maori clássico", // 毛利古典时期
    "Contato europeu", // 欧洲接触时期
    "Época colonial", // 殖民地时期
    "Domínio britânico autônomo", // 自治领时期
    "Período lapita", // 拉皮塔时期
    "Expansão da Polinésia Oriental", // 东波利尼西亚扩散时期
    "Britânia romana", // 罗马不列颠时期
    "Período anglo-saxão", // 盎格鲁-撒克逊时期
    "Normandos e Plantagenetas", // 诺曼与金雀花王朝
    "Época Tudor", // 都铎王朝
    "Época Stuart", // 斯图亚特王朝
    "Época hanoveriana", // 汉诺威王朝
    "Era vitoriana", // 维多利亚时代
    "Era eduardiana", // 爱德华时代
    "Guerras mundiais", // 世界大战时期
    "Irlanda paleocristã", // 早期基督教时期
    "Invasão normanda", // 诺曼入侵时期
    "Reino da Irlanda", // 爱尔兰王国时期
    "Reino Unido", // 联合王国时期
    "Estado Livre Irlandês", // 自由邦时期
    "Tribos eslavas orientais", // 东斯拉夫部落时期
    "Rus de Kiev", // 基辅罗斯时期
    "Domínio mongol", // 蒙古统治时期
    "Grão-Ducado de Moscou", // 莫斯科大公国
    "Czarado Russo", // 沙皇俄国
    "Império Russo", // 俄罗斯帝国
    "Época soviética", // 苏维埃时期
    "Época cita", // 斯基泰时期
    "Época sármata", // 萨尔马提亚时期
    "Período das grandes migrações", // 民族大迁徙时期
    "Domínio lituano e polonês", // 立陶宛与波兰统治时期
    "Hetmanato cossaco", // 哥萨克国时期
    "Domínio imperial russo", // 俄罗斯帝国统治时期
    "Revolução e época soviética", // 革命与苏维埃时期
    "Principado de Polotsk", // 波洛茨克公国
    "Grão-Ducado da Lituânia", // 立陶宛大公国时期
    "República das Duas Nações", // 波兰—立陶宛联邦时期
    "Tribos germânicas", // 日耳曼部落时期
    "Reino franco", // 法兰克王国
    "Época dos principados", // 诸侯割据时期
    "Império Alemão", // 德意志帝国
    "República de Weimar", // 魏玛共和国
    "Domínio nazista", // 纳粹统治时期
    "Tribos eslavas ocidentais", // 西斯拉夫部落时期
    "Dinastia Piast", // 皮亚斯特王朝
    "Dinastia Jaguelônica", // 雅盖隆王朝
    "Partilhas", // 瓜分时期
    "Segunda República", // 第二共和国
    "Ocupação alemã e soviética", // 德苏占领时期
    "República Popular", // 人民共和国时期
    "Tribos eslavas", // 斯拉夫部落时期
    "Grande Morávia", // 大摩拉维亚时期
    "Ducado da Boêmia", // 波希米亚公国时期
    "Reino da Boêmia", // 波希米亚王国时期
    "Domínio dos Habsburgo", // 哈布斯堡统治时期
    "Primeira República", // 第一共和国
    "Ocupação alemã", // 德占时期
    "Pós-guerra e época socialista", // 战后与社会主义时期
    "Domínio bávaro e franco", // 巴伐利亚与法兰克统治时期
    "Dinastia Babenberg", // 巴本贝格王朝
    "Dinastia dos Habsburgo", // 哈布斯堡王朝
    "Anschluss", // 德奥合并时期
    "Hunos e ávaros", // 匈人与阿瓦尔时期
    "Assentamento magiar", // 马扎尔定居时期
    "Reino da Hungria", // 匈牙利王国时期
    "Ocupação otomana", // 奥斯曼占领时期
    "Regência", // 摄政王国时期
    "Dácia", // 达契亚时期
    "Principados da Valáquia e da Moldávia", // 瓦拉几亚与摩尔达维亚公国
    "Suserania otomana", // 奥斯曼宗主时期
    "Principados Unidos e Reino", // 联合公国与王国时期
    "Época socialista", // 社会主义时期
    "Assentamento eslavo", // 斯拉夫定居时期
    "Dinastia Nemanjić", // 尼曼雅王朝
    "Principado e Reino da Sérvia", // 塞尔维亚公国与王国时期
    "Iugoslávia", // 南斯拉夫时期
    "Tchecoslováquia", // 捷克斯洛伐克时期
    "Estado Eslovaco", // 斯洛伐克国时期
    "Época franca", // 法兰克时期
    "Sacro Império Romano-Germânico", // 神圣罗马帝国时期
    "Países Baixos borgonheses e dos Habsburgo", // 勃艮第与哈布斯堡尼德兰时期
    "Guerra dos Oitenta Anos", // 八十年战争时期
    "República Holandesa", // 荷兰共和国
    "Domínio francês", // 法国统治时期
    "Reino dos Países Baixos", // 尼德兰王国
    "Alamanos e burgúndios", // 阿勒曼尼与勃艮第时期
    "Antiga Confederação Suíça", // 旧瑞士邦联
    "República Helvética", // 赫尔维蒂共和国
    "Restauração", // 邦联复兴时期
    "Estado federal", // 联邦国家时期
    "Época visigótica", // 西哥特时期
    "Reconquista", // 收复失地运动时期
    "Reis Católicos", // 天主教双王时期
    "Dinastia Bourbon", // 波旁王朝
    "Segunda República e Guerra Civil", // 第二共和国与内战时期
    "Franquismo", // 佛朗哥时期
    "Suevos e visigodos", // 苏维汇与西哥特时期
    "Domínio muçulmano e Reconquista", // 摩尔人统治与收复失地时期
    "Dinastia de Borgonha", // 勃艮第王朝
    "Dinastia de Avis", // 阿维斯王朝
    "União Ibérica", // 伊比利亚联合时期
    "Dinastia de Bragança", // 布拉干萨王朝
    "Creta minoica", // 克里特文明
    "Civilização micênica", // 迈锡尼文明
    "Idade das Trevas grega", // 希腊黑暗时代
    "Período arcaico", // 古风时期
    "Período clássico", // 古典时期
    "Período helenístico", // 希腊化时期
    "Grécia moderna", // 近代希腊时期
    "Ocupação e guerra civil", // 占领与内战时期
    "Época trácia", // 色雷斯时期
    "Domínio romano e bizantino", // 罗马与拜占庭统治时期
    "Primeiro Império Búlgaro", // 第一保加利亚帝国
    "Domínio bizantino", // 拜占庭统治时期
    "Segundo Império Búlgaro", // 第二保加利亚帝国
    "Principado e Reino da Bulgária", // 保加利亚公国与王国时期
    "Época ilíria", // 伊利里亚时期
    "Principados medievais", // 中世纪诸公国时期
    "Independência e reino", // 独立与王国时期
    "Época etrusca", // 伊特鲁里亚时期
    "República Romana", // 罗马共和国
    "Império Romano", // 罗马帝国
    "Reinos bárbaros", // 蛮族王国时期
    "Estados medievais", // 中世纪诸国时期
    "Renascimento", // 文艺复兴时期
    "Domínio estrangeiro", // 外国霸权时期
    "Risorgimento", // 复兴运动时期
    "Reino da Itália", // 意大利王国
    "Época fascista", // 法西斯时期
    "Gália", // 高卢时期
    "Gália romana", // 罗马高卢时期
    "Merovíngios e carolíngios", // 墨洛温与加洛林王朝
    "Dinastia Capetiana", // 卡佩王朝
    "Dinastia de Valois", // 瓦卢瓦王朝
    "Revolução e época napoleônica", // 大革命与拿破仑时期
    "Restauração e Monarquia de Julho", // 复辟与七月王朝时期
    "Segunda República e Segundo Império", // 第二共和国与第二帝国
    "Terceira República", // 第三共和国
    "Segunda Guerra Mundial", // 二战时期
    "República do pós-guerra", // 战后共和国时期
    "Época olmeca", // 奥尔梅克时期
    "Época de Teotihuacan", // 特奥蒂瓦坎时期
    "Clássico tardio e época tolteca", // 古典晚期与托尔特克时期
    "Época asteca", // 阿兹特克时期
    "Nova Espanha", // 新西班牙时期
    "Independência e formação da nação", // 独立与建国时期
    "Porfiriato", // 波菲里奥时期
    "Revolução", // 革命时期
    "Maia pré-clássico", // 前古典玛雅时期
    "Maia clássico", // 古典玛雅时期
    "Maia pós-clássico", // 后古典玛雅时期
    "Independência e federação", // 独立与联邦时期
    "Época das repúblicas", // 诸共和国时期
    "Época taína", // 泰诺人时期
    "Guerra de independência", // 独立战争时期
    "Ocupação norte-americana", // 美国占领时期
    "Pós-revolução", // 革命后时期
    "São Domingos francês", // 法属圣多明各时期
    "Época dos Duvalier", // 杜瓦利埃时期
    "Domínio haitiano", // 海地统治时期
    "Era Trujillo", // 特鲁希略时期
    "Época pós-libertação", // 解放后时期
    "Culturas indígenas", // 原住民诸文化时期
    "Início da república", // 建国初期
    "Guerra de Secessão e Reconstrução", // 内战与重建时期
    "Era Dourada", // 镀金时代
    "Período arcaico", // 古代期
    "Período Woodland", // 林地期
    "Período mississipiano", // 密西西比时期
    "Nova França", // 新法兰西时期
    "América do Norte britânica", // 英属北美时期
    "Nações indígenas", // 原住民部落时期
    "Império do Brasil", // 巴西帝国
    "Era Vargas", // 瓦加斯时期
    "República democrática", // 民主共和国时期
    "Regime militar", // 军政府时期
    "Nova República", // 新共和国时期
    "Civilização de Caral", // 卡拉尔文明
    "Cultura chavín", // 查文文化时期
    "Moche e Nazca", // 莫切与纳斯卡时期
    "Império wari", // 瓦里帝国时期
    "Reino chimu", // 奇穆王国时期
    "Império Inca", // 印加帝国
    "Tiwanaku", // 蒂瓦纳库时期
    "Reinos aimarás", // 艾马拉诸王国时期
    "Domínio inca", // 印加统治时期
    "Após a Revolução Nacional", // 民族革命后时期
    "Período formativo", // 形成期
    "Período de Desenvolvimento Regional", // 区域发展时期
    "Período de Integração", // 整合时期
    "Grã-Colômbia", // 大哥伦比亚时期
    "Cultura de San Agustín", // 圣奥古斯丁文化时期
    "Época muísca", // 穆伊斯卡时期
    "Independência e Grã-Colômbia", // 独立与大哥伦比亚时期
    "La Violencia", // 暴力时期
    "Domínio inca do norte", // 印加北部统治时期
    "Época de Pinochet", // 皮诺切特时期
    "Período de Uruk", // 乌鲁克时期
    "Suméria e Acádia", // 苏美尔与阿卡德时期
    "Época babilônica", // 巴比伦时期
    "Época neoassíria e neobabilônica", // 新亚述与新巴比伦时期
    "Época parta e sassânida", // 帕提亚与萨珊时期
    "Califados árabes", // 阿拉伯哈里发时期
    "Dinastias mongóis e turcomanas", // 蒙古及突厥诸王朝时期
    "Mandato britânico e reino", // 英国托管与王国时期
    "Cidades-Estado da Idade do Bronze", // 青铜时代城邦时期
    "Estados arameus", // 阿拉米诸国时期
    "Domínio assírio, babilônico e persa", // 亚述、巴比伦与波斯统治时期
    "Época fatímida e seljúcida", // 法蒂玛与塞尔柱时期
    "Época aiúbida e mameluca", // 阿尤布与马穆鲁克时期
    "Mandato francês", // 法国托管时期
    "Época fenícia", // 腓尼基时期
    "Cruzados e mamelucos", // 十字军与马穆鲁克时期
    "República independente", // 独立共和国时期
    "Amom e Moabe", // 亚扪与摩押诸国时期
    "Reino nabateu", // 纳巴泰王国
    "Reino hachemita", // 哈希姆王朝时期
    "Cidades-Estado cananeias", // 迦南城邦时期
    "Reinos de Israel e Judá", // 以色列与犹大王国时期
    "Época babilônica, persa e helenística", // 巴比伦、波斯与希腊化时期
    "Reino asmoneu", // 哈斯蒙尼王朝
    "Mandato britânico", // 英国托管时期
    "Domínio jordaniano e egípcio", // 约旦与埃及管辖时期
    "Ocupação israelense", // 以色列占领时期
    "Época pré-islâmica", // 前伊斯兰时期
    "Surgimento do islã e califado ortodoxo", // 伊斯兰兴起与正统哈里发时期
    "Época omíada e abássida", // 倭马亚与阿拔斯时期
    "Primeiro e Segundo Estados sauditas", // 第一与第二沙特国时期
    "Domínio rashidita", // 拉希德统治时期
    "Reino saudita", // 沙特王国时期
    "Sabá e Himiar", // 萨巴与希木叶尔王国时期
    "Domínio axumita e sassânida", // 阿克苏姆与萨珊统治时期
    "Dinastias islâmicas", // 伊斯兰诸王朝时期
    "Imamato zaidita", // 栽德伊玛目国
    "Segundo domínio otomano", // 奥斯曼第二次统治时期
    "Reino mutawakkilita", // 穆塔瓦基利亚王国
    "Época de Magan", // 马干时期
    "Islã e imamato ibadita", // 伊斯兰与伊巴德伊玛目时期
    "Ocupação portuguesa", // 葡萄牙占领时期
    "Dinastia Yarubi", // 亚里巴王朝
    "Dinastia Al Said", // 赛义德王朝
    "Época elamita", // 埃兰时期
    "Reino medo", // 米底王国
    "Império Aquemênida", // 阿契美尼德王朝
    "Época helenística e parta", // 希腊化与帕提亚时期
    "Império Sassânida", // 萨珊王朝
    "Dinastias iranianas e turcomanas", // 伊朗与突厥诸王朝时期
    "Mongóis e timúridas", // 蒙古与帖木儿时期
    "Dinastia Safávida", // 萨法维王朝
    "Dinastias Afsárida e Zand", // 阿夫沙尔与赞德王朝
    "Dinastia Qajar", // 恺加王朝
    "Dinastia Pahlavi", // 巴列维王朝
    "República Islâmica", // 伊斯兰共和国时期
    "Império Kushan", // 贵霜帝国
    "Sassânidas e heftalitas", // 萨珊与嚈哒时期
    "Rivalidade entre mogóis e safávidas", // 莫卧儿与萨法维争夺时期
    "Dinastias Durrani e Barakzai", // 杜兰尼与巴拉克宰王朝
    "República e guerra", // 共和国与战乱时期
    "Cultura nok", // 诺克文化时期
    "Primeiros reinos", // 早期王国时期
    "Império de Oyo", // 奥约帝国时期
    "Califado de Sokoto", // 索科托哈里发国
    "Estados akan", // 阿坎诸国时期
    "Época do comércio europeu", // 欧洲贸易时期
    "Império Axânti", // 阿散蒂帝国
    "Colônia da Costa do Ouro", // 黄金海岸殖民地时期
    "Reinos tribais", // 诸部落王国时期
    "Império de Kong e estados akan", // 孔帝国与阿坎诸国时期
    "Reino de Allada", // 阿拉达王国时期
    "Reino do Daomé", // 达荷美王国时期
    "Império de Gana", // 加纳帝国时期
    "Império do Mali", // 马里帝国
    "Império Songai", // 桑海帝国
    "Reinos divididos", // 诸王国分立时期
    "Sudão Francês", // 法属苏丹时期
    "Época de Kanem", // 卡内姆时期
    "Domínio songai", // 桑海统治时期
    "Sultanatos", // 诸苏丹国时期
    "Reinos mossi", // 莫西诸王国时期
    "República do Alto Volta", // 上沃尔特共和国时期
    "Burkina Faso", // 布基纳法索时期
    "Reino de Takrur", // 泰克鲁尔王国时期
    "Império Jolof e reinos", // 沃洛夫帝国与诸王国时期
    "Feitorias francesas", // 法国商站时期
    "África Ocidental Francesa", // 法属西非时期
    "Era viking", // 维京时代
    "Reino medieval", // 中世纪王国时期
    "Dinastia Vasa", // 瓦萨王朝
    "Império Sueco", // 大国时代
    "Era da Liberdade e época gustaviana", // 自由与古斯塔夫时代
    "Reino constitucional", // 宪政王国时期
    "Dinamarca-Noruega", // 丹挪联合时期
    "Suécia-Noruega", // 瑞挪联合时期
    "União de Kalmar", // 卡尔马联盟时期
    "Monarquia absoluta", // 绝对君主制时期
    "Domínio sueco", // 瑞典统治时期
    "Grão-Ducado da Finlândia", // 芬兰大公国时期
    "Reino Unido dos Países Baixos", // 尼德兰联合王国时期
    "Reino da Bélgica", // 比利时王国时期
    "Vice-Reino do Rio da Prata", // 拉普拉塔总督区时期
    "Independência e guerras civis", // 独立与内战时期
    "Formação do Estado", // 国家建设时期
    "Governos civis e militares", // 军政交替时期
    "Independência e guerras", // 独立与战争时期
    "Época de Stroessner", // 斯特罗斯纳时期
    "República Bolivariana", // 玻利瓦尔共和国时期
    "Povos bantos", // 班图诸部时期
    "Colônia holandesa do Cabo", // 荷兰开普殖民时期
    "União Sul-Africana", // 南非联邦时期
    "Apartheid", // 种族隔离时期
    "Cólquida", // 科尔基斯时期
    "Reinos cristãos", // 基督教王国时期
    "Reino da Geórgia", // 格鲁吉亚王国
    "Domínio mongol e divisão", // 蒙古统治与分裂时期
    "República Democrática da Geórgia", // 格鲁吉亚民主共和国
    "Reino de Urartu", // 乌拉尔图王国
    "Antigo Reino da Armênia", // 亚美尼亚古王国时期
    "Partilha estrangeira", // 外族分治时期
    "Armênia bagrátida", // 巴格拉图尼王国
    "Domínio estrangeiro", // 外族统治时期
    "Albânia do Cáucaso", // 高加索阿尔巴尼亚时期
    "Xirvanxás", // 希尔万沙王朝
    "Safávidas e canatos", // 萨法维与诸汗国时期
    "República Democrática do Azerbaijão", // 阿塞拜疆民主共和国
    "Época de Kangju e kushana", // 康居与贵霜时期
    "Grão-Canato Turco", // 突厥汗国时期
    "Época árabe e samânida", // 阿拉伯与萨曼时期
    "Época caracânida e corásmia", // 喀喇汗与花剌子模时期
    "Canatos", // 诸汗国时期
    "Domínio russo e soviético", // 俄罗斯与苏维埃统治时期
    "Época persa e parta", // 波斯与帕提亚时期
    "Época sassânida", // 萨珊时期
    "Domínio russo", // 俄罗斯统治时期
    "Época saka", // 塞种时期
    "Canatos turcos", // 突厥诸汗国时期
    "Canato Cazaque", // 哈萨克汗国
    "Época wusun", // 乌孙时期
    "Domínio de Kokand", // 浩罕汗国统治时期
    "Império Xiongnu", // 匈奴帝国
    "Xianbei e rouran", // 鲜卑与柔然时期
    "Turcos e uigures", // 突厥与回鹘时期
    "Tribos rivais", // 诸部割据时期
    "Império Mongol", // 蒙古帝国
    "Yuan do Norte", // 北元时期
    "Domínio Qing", // 清朝统治时期
    "Independência e República Popular", // 独立与人民共和国时期
    "Ducados croatas", // 克罗地亚诸公国时期
    "Reino da Croácia", // 克罗地亚王国
    "Croácia em união com a Hungria", // 克匈联合时期
    "Peônia e Macedônia", // 派奥尼亚与马其顿时期
    "Império Búlgaro", // 保加利亚帝国时期
    "Domínio bizantino e sérvio", // 拜占庭与塞尔维亚统治时期
    "Sérvia e Iugoslávia", // 塞尔维亚与南斯拉夫时期
    "Grão-Ducado da Lituânia", // 立陶宛大公国
    "Ocupação e época soviética", // 占领与苏维埃时期
    "Livônia", // 利沃尼亚时期
    "Domínio polonês e sueco", // 波兰与瑞典统治时期
    "Domínio livônio e dinamarquês", // 利沃尼亚与丹麦统治时期
    "Cidades-reino gregas", // 希腊城邦王国时期
    "Lusignan e Veneza", // 吕西尼昂与威尼斯时期
    "Sultanato de Johor", // 柔佛苏丹国时期
    "Banato e Reino da Bósnia", // 波斯尼亚公国与王国时期
    "Domínio austro-húngaro", // 奥匈帝国统治时期
    "Estado Livre Islandês", // 冰岛联邦时期
    "Domínio norueguês e dinamarquês", // 挪威与丹麦统治时期
    "Principado de Zeta", // 泽塔公国时期
    "Dinastia Petrović-Njegoš", // 彼得罗维奇王朝
    "Bebê", // 婴儿
    "Criança pequena", // 幼儿
    "Estudante", // 学生
    "Criança", // 孩童
    "Camponês", // 农民
    "Operário de fábrica", // 工厂工人
    "Pedreiro", // 建筑工
    "Vendedor ambulante", // 小摊贩
    "Balconista", // 店员
    "Garçom", // 服务员
    "Auxiliar de escritório", // 办公室职员
    "Vendedor", // 销售员
    "Motorista", // 司机
    "Entregador de comida", // 外卖员
    "Entregador", // 快递员
    "Motorista de aplicativo", // 网约车司机
    "Vigilante", // 保安
    "Faxineiro", // 清洁工
    "Empregado doméstico", // 家政工
    "Babá", // 保姆
    "Estoquista", // 仓库工人
    "Caixa", // 收银员
    "Cozinheiro", // 厨师
    "Professor", // 教师
    "Enfermeiro", // 护士
    "Atendente de SAC", // 客服
    "Técnico de manutenção", // 维修工
    "Eletricista", // 电工
    "Encanador", // 水管工
    "Barbeiro", // 理发师
    "Manicure", // 美甲师
    "Alfaiate", // 裁缝
    "Pescador", // 渔民
    "Mineiro", // 矿工
    "Contador", // 会计
    "Programador", // 程序员
    "Designer", // 设计师
    "Médico", // 医生
    "Policial", // 警察
    "Soldado", // 士兵
    "Personal trainer", // 健身教练
    "Streamer", // 主播
    "Recepcionista de academia", // 健身房前台
    "Carregador de mudanças", // 搬家工人
    "Pedreiro de reformas", // 装修工
    "Corretor de seguros", // 保险推销员
    "Farmacêutico", // 药剂师
    "Pastor nômade", // 牧民
    "Vendedor de loja", // 售货员
    "Taxista", // 出租车司机
    "Operário têxtil", // 纺织工
    "Estivador", // 装卸工
    "Datilógrafo", // 打字员
    "Funcionário dos correios", // 邮递员
    "Ferroviário", // 铁路工人
    "Caixeiro-viajante", // 推销员
    "Lenhador", // 伐木工
    "Soldador", // 焊工
    "Mascate", // 小贩
    "Tratorista", // 拖拉机手
    "Funcionário", // 职员
    "Telefonista", // 电话接线员
    "Ferreiro", // 铁匠
    "Carpinteiro", // 木匠
    "Criado", // 佣人
    "Lavadeiro", // 洗衣工
    "Sapateiro", // 鞋匠
    "Meeiro", // 佃农
    "Trabalhador portuário", // 码头工
    "Carroceiro", // 车夫
    "Puxador de riquixá", // 人力车夫
    "Carteiro", // 邮差
    "Coletor", // 采集者
    "Caçador", // 猎手
    "Coletor de mel", // 采蜜人
    "Guardião do fogo", // 火种照看者
    "Cesteiro", // 编篮人
    "Lavrador", // 农人
    "Oleiro", // 陶工
    "Artesão de arcos", // 制弓人
    "Tecelão", // 织户
    "Salineiro", // 盐工
    "Carroceiro", // 赶车人
    "Ajudante de moinho", // 磨坊帮工
    "Pequeno agricultor", // 农户
    "Papeleiro", // 制纸人
    "Tecelão", // 织工
    "Carregador", // 挑夫
    "Vendedor de chá", // 卖茶人
    "Ajudante de botica", // 药铺帮工
    "Barqueiro", // 船工
    "Operário de oficina", // 车间工人
    "Fruticultor", // 果农
    "Ceramista", // 制陶人
    "Ajudante de loja", // 店铺帮工
    "Pastor", // 牧人
    "Vendedor de especiarias", // 香料商贩
    "Lampadeiro", // 油灯匠
    "Aguadeiro", // 挑水人
    "Comerciário", // 商店店员
    "Rizicultor", // 稻农
    "Cesteiro", // 制篮人
    "Pescador", // 捕鱼人
    "Tintureiro", // 染布工
    "Carpinteiro naval", // 船匠
    "Feirante", // 赶集小贩
    "Fiandeiro", // 纺纱人
    "Vendedor de flores", // 卖花人
    "Cavador de canais", // 修渠人
    "Ajudante de posta", // 驿站帮工
    "Cameleiro", // 赶驼人
    "Padeiro de pão achatado", // 烘饼师
    "Mercador de feira", // 市集商贩
    "Cultivador de coco", // 椰农
    "Lavrador do Nilo", // 尼罗河农人
    "Tecelão de esteiras", // 编席工
    "Padeiro", // 面包师
    "Adobeiro", // 泥砖匠
    "Pastor de ovelhas", // 牧羊人
    "Carregador de grãos", // 运粮人
    "Agricultor", // 耕作者
    "Olivicultor", // 橄榄农
    "Telheiro", // 制瓦工
    "Marinheiro", // 船员
    "Ovelheiro", // 羊倌
    "Carregador", // 搬运工
    "Moleiro", // 磨坊工
    "Remendão", // 制鞋匠
    "Cultivador de milho", // 玉米农
    "Canteiro", // 石匠
    "Agricultor de terraços", // 梯田农人
    "Cordoeiro", // 制绳人
    "Operário especializado", // 技术工
    "Lenhador", // 樵夫
    "Cafeicultor", // 咖啡农
    "Tecelão de tapetes", // 织毯工
    "Caldeireiro", // 铜匠
    "Ajudante de caravana", // 驼队帮工
    "Servo", // 农奴
    "Cocheiro", // 马车夫
    "Curtidor", // 皮匠
    "Viticultor", // 葡萄农
    "Trabalhador da lã", // 羊毛工
    "Cortador de cana", // 甘蔗工
    "Barqueiro", // 船夫
    "Condutor de elefantes", // 象夫
    "Esteireiro", // 编席人
    "Construtor de canoas", // 独木舟匠
    "Hortelão", // 种植者
    "Trabalhador braçal", // 雇工
    "Pastor de cabras", // 放羊人
    "Oleiro de tijolos", // 砖瓦匠
    "Açougueiro", // 屠夫
    "Carvoeiro", // 烧炭工
    "Vigia noturno", // 守夜人
    "Consertador de ossos", // 接骨人
    "Marinheiro", // 水手
    "Impressor", // 印刷工
    "Dono de mercearia", // 小店店主
    "Comerciante", // 商人
    "Servidor público", // 公务员
    "Médico", // 医师
    "Pesquisador", // 研究人员
    "Jornalista", // 记者
    "Editor", // 编辑
    "Criador de conteúdo", // 网络创作者
    "Atleta", // 运动员
    "Lojista", // 店主
    "Comerciante", // 商贩
    "Dono de loja", // 掌柜
    "Curandeiro", // 医者
    "Escriba", // 书吏
    "Artesão", // 手艺人
    "Copista", // 抄写员
    "Mercador ambulante", // 行商
    "Jogador de basquete", // 篮球运动员
    "Mesa-tenista", // 乒乓球运动员
    "Treinador", // 教练
    "Jogador de e-sports", // 电竞选手
    "Engenheiro de algoritmos", // 算法工程师
    "Analista de dados", // 数据分析师
    "Engenheiro de segurança", // 安全工程师
    "Engenheiro de operações", // 运维工程师
    "Engenheiro de chips", // 芯片工程师
    "Engenheiro eletrônico", // 电子工程师
    "Instrumentista", // 乐手
    "Ilustrador", // 插画师
    "Diretor", // 导演
    "Fotógrafo", // 摄影师
    "Resistência", // 耐力
    "Um dom para aguentar horas de atividade e continuar trabalhando firme mesmo com cansaço.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Longas caminhadas, lavoura, corridas de fundo", // 跋涉、耕作、长跑
    "Força explosiva", // 爆发力
    "Um dom para reunir num instante a força do corpo inteiro e arrancar, saltar ou arremessar.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Arrancadas, salto em distância, erguer cargas pesadas", // 短跑、跳远、搬起重物
    "Coordenação motora", // 身体协调
    "Um dom para mover braços, pernas e tronco em harmonia, com precisão e sem desperdiçar esforço.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Ginástica, escalada, passos de dança", // 体操、攀爬、舞步
    "Reflexos", // 反应速度
    "Um dom para reagir rápido a sons, clarões ou movimentos repentinos.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Pegar bolas no ar, esquivar-se, esgrima", // 接球、躲闪、击剑
    "Coordenação olho-mão", // 手眼协调
    "Um dom para as mãos seguirem com exatidão o que os olhos veem, em trabalhos finos ou rápidos.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Arco e flecha, enfiar a linha na agulha, rebater a bola", // 射箭、穿针、击球
    "Raciocínio espacial", // 空间推理
    "Um dom para imaginar a forma, a posição e a rotação dos objetos.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Ler plantas, montar peças, entender o terreno", // 看图纸、拼装、认地形
    "Senso numérico", // 数量直觉
    "Um dom para acertar de olho quantidades, tamanhos e proporções.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Estimar, fazer contas, dividir a comida", // 估算、记账、分配粮食
    "Memória episódica", // 情景记忆
    "Um dom para lembrar com clareza as cenas vividas, sua ordem e seus detalhes.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Contar o que aconteceu, lembrar caminhos, testemunhar", // 复述经过、认路、作证
    "Aprendizado de idiomas", // 语言习得
    "Um dom para entender, aprender e usar novos idiomas com rapidez.", // 快速听懂、学会并运用新语言的天赋。
    "Estudar idiomas, aprender dialetos, ser intérprete", // 学外语、学方言、做口译
    "Ouvido musical", // 音高辨识
    "Um dom para distinguir e lembrar com precisão a altura dos sons.", // 准确分辨和记住声音高低的天赋。
    "Afinar, cantar afinado, reconhecer melodias", // 调音、唱准、辨认曲调
    "Senso de ritmo", // 节奏感
    "Um dom para sentir o compasso e acompanhá-lo com firmeza.", // 感知并稳稳跟上节拍与律动的天赋。
    "Tocar tambor, dançar, puxar cantos de remo", // 击鼓、跳舞、划船号子
    "Reconhecimento de padrões", // 图案辨识
    "Um dom para achar logo ordem, formas e repetições no meio da bagunça.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Aprender a ler, resolver enigmas, ler mapas do céu", // 认字、解谜、看星图
    "Percepção emocional", // 情绪感知
    "Um dom para ler os sentimentos dos outros em rostos, vozes e gestos.", // 从表情、语气和举止中读出他人情绪的天赋。
    "Consolar, negociar, cuidar de crianças", // 安慰、谈判、照看孩子
    "Associação criativa", // 创意联想
    "Um dom para unir ideias que parecem não ter nada a ver e tirar delas ideias novas.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "Inventar, contar piadas, criar estampas", // 发明、讲笑话、设计花样
    "Olfato apurado", // 嗅觉辨别
    "Um dom para distinguir cheiros sutis e guardá-los na memória.", // 分辨细微气味并记住它们的天赋。
    "Provar vinhos, criar perfumes, reconhecer ervas", // 品酒、调香、辨认草药
    "Paladar apurado", // 味觉辨别
    "Um dom para perceber as diferenças de sabor mais sutis na comida.", // 尝出食物里细微味道差别的天赋。
    "Cozinhar, provar chás, temperar", // 做菜、品茶、调味
    "Tato apurado", // 触觉分辨
    "Um dom para distinguir texturas, temperaturas e pequenas diferenças só pelo toque.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Escolher tecidos, tomar o pulso, consertar relógios", // 挑布料、摸脉、修钟表
    "Percepção de cores", // 色彩辨别
    "Um dom para distinguir cores parecidas e as nuances mais leves.", // 分辨相近颜色与细微色差的天赋。
    "Tingir tecidos, combinar cores, pintar", // 染布、配色、作画
    "Senso de direção", // 方向感
    "Um dom para se orientar em lugares desconhecidos e quase nunca se perder.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Marchar, navegar, atravessar montanhas e matas", // 行军、航行、穿越山林
    "Concentração", // 专注力
    "Um dom para se fixar numa só coisa por muito tempo sem se distrair.", // 长时间集中心思于一件事而不分神的天赋。
    "Ler, bordar, fazer cálculos", // 读书、刺绣、演算
    "Dedos ágeis", // 手指灵活
    "Um dom para mover os dedos com rapidez e precisão em trabalhos delicados.", // 手指动作又快又准、能做精细活的天赋。
    "Tocar um instrumento, tricotar, datilografar", // 弹琴、编织、打字
    "Localização de sons", // 听觉定位
    "Um dom para saber de onde vem um som e a que distância está.", // 凭声音判断来源方向和远近的天赋。
    "Caçar, andar à noite, reconhecer passos", // 打猎、夜行、辨认脚步
    "Busca visual", // 视觉搜索
    "Um dom para encontrar rápido um alvo numa cena cheia de coisas.", // 在复杂画面中迅速找到目标的天赋。
    "Achar objetos, montar guarda, revisar textos", // 找东西、放哨、校对
    "Imitação de movimentos", // 运动模仿
    "Um dom para aprender os movimentos de outra pessoa vendo-os uma só vez.", // 看一遍就能学会别人动作的天赋。
    "Aprender danças, artes marciais e ofícios", // 学舞、学拳、学手艺
    "Culinária", // 厨艺
    "Combinar ingredientes, fogo e temperos para chegar a um bom prato.", // 把不同食材、火候和调味组合成一道好菜。
    "Conservação de alimentos", // 食物保存
    "Secar, defumar e salgar a comida para que dure mais.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Fermentação", // 发酵
    "Dominar o momento e a medida certos para fermentar vinho, molhos, vinagre e massa.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Panificação", // 烘焙
    "Controlar a temperatura do forno e o tempo para assar pães e bolos.", // 把握炉温和时间烤出面包与糕饼。
    "Conhecimento de plantas", // 植物辨识
    "Distinguir as plantas comestíveis, as venenosas e as medicinais.", // 认出可食、有毒和可入药的植物。
    "Rastreamento", // 追踪
    "Seguir os animais por pegadas, fezes e galhos quebrados.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Pesca com vara", // 垂钓
    "Ler a água, escolher a isca e tirar o peixe.", // 看准鱼情、选好饵料把鱼钓上来。
    "Busca de água", // 野外寻水
    "Encontrar água limpa em plena natureza.", // 在荒野中找到干净的水源。
    "Acender fogo", // 生火
    "Acender uma fogueira e mantê-la viva mesmo com vento e chuva.", // 在风雨中也能生起并守住一堆火。
    "Lavoura", // 耕作
    "Preparar a terra, semear, capinar e colher conforme as estações.", // 按节令整地、播种、除草和收获。
    "Irrigação", // 灌溉
    "Abrir canais para que os campos recebam água na hora certa.", // 开渠引水，让田地按时得到水。
    "Pecuária", // 畜牧
    "Pastorear, cuidar e criar o gado.", // 放养、照看和繁育牲畜。
    "Jardinagem", // 园艺
    "Cultivar árvores frutíferas, hortaliças e flores.", // 栽培果树、蔬菜和花卉。
    "Adestramento de animais", // 动物训练
    "Ensinar cavalos, cães e falcões a obedecer a comandos.", // 让马、狗和鹰听懂指令。
    "Produção de sal", // 制盐
    "Tirar sal do mar, de lagos salgados ou de poços de salmoura, fervendo ou secando ao sol.", // 从海水、盐湖或盐井中熬晒出盐。
    "Fabricação de ferramentas", // 制器
    "Fazer ferramentas práticas de pedra, osso e madeira.", // 用石、骨和木做成顺手的工具。
    "Entalhe", // 雕刻
    "Entalhar figuras e ornamentos em madeira, pedra e osso.", // 在木、石和骨上刻出形象与花纹。
    "Trabalho com couro", // 皮革加工
    "Curtir peles até virarem couro macio e durável.", // 把兽皮鞣制成柔软耐用的皮革。
    "Cestaria", // 编织
    "Trançar cestos e esteiras de vime, palha e cânhamo.", // 用藤、草和麻编成篮筐和席子。
    "Costura", // 缝纫
    "Cortar peles ou tecidos e costurar roupas que caiam bem.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Tinturaria", // 染色
    "Tingir fibras, couros e tecidos com cores firmes usando plantas e minerais.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Olaria", // 制陶
    "Modelar o barro, dar-lhe acabamento e queimar peças resistentes.", // 把陶土塑成坯、修整后烧成结实的陶器。
    "Tecelagem", // 纺织
    "Tecer o fio no tear até obter um pano uniforme.", // 在织机上把纱线织成平整的布。
    "Bordado", // 刺绣
    "Bordar desenhos delicados no tecido com agulha e linha.", // 用针线在布上绣出细致的图案。
    "Fiação", // 纺纱
    "Fiar algodão, cânhamo e lã num fio uniforme.", // 把棉、麻和毛捻成均匀的纱线。
    "Metalurgia", // 金属加工
    "Fundir, moldar e polir objetos de metal.", // 熔炼、浇铸和打磨金属器物。
    "Joalheria", // 首饰制作
    "Criar adornos finos com ouro, prata e pedras preciosas.", // 用金银和宝石做出精巧的饰物。
    "Vidraria", // 玻璃工艺
    "Fundir vidro e moldá-lo em contas, vasos e adornos.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Forja", // 锻造
    "Forjar o ferro entre o fogo e a bigorna para fazer facas e ferramentas do campo.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Fabricação de papel", // 造纸
    "Fazer papel com casca de árvore, restos de cânhamo e bambu.", // 用树皮、麻头和竹子抄造纸张。
    "Montagem de pinturas", // 装裱
    "Montar pinturas e caligrafias em rolos ou álbuns lisos e duráveis.", // 把书画托裱成平整耐久的卷轴或册页。
    "Impressão", // 印刷
    "Imprimir textos e imagens no papel com matrizes de madeira entalhada.", // 用雕版把文字和图画印到纸上。
    "Marcenaria", // 木工
    "Cortar, desbastar, raspar e entalhar a madeira para fazer utensílios e armações.", // 砍、削、刮、凿，把木料做成器具和构架。
    "Construção naval", // 造船
    "Projetar e construir barcos que aguentem vento e ondas.", // 设计并建造经得起风浪的船只。
    "Remo", // 划船
    "Remar no compasso para o barco avançar rápido e estável.", // 协调用桨，让船又快又稳。
    "Construção de abrigos", // 野外搭建
    "Levantar um abrigo contra vento e chuva com o que houver à mão.", // 就地取材搭起遮风挡雨的住处。
    "Orientação no caminho", // 辨路
    "Achar o caminho pela forma dos morros, pelo curso da água e pela sombra do sol.", // 凭山形、水流和日影认出道路。
    "Escalada", // 攀登
    "Subir e descer com segurança por paredões e encostas.", // 在岩壁和陡坡上安全上下。
    "Natação", // 游泳
    "Nadar longe e bem.", // 在水中持久而有效地游动。
    "Construção", // 营造
    "Projetar e erguer casas, muralhas e palácios.", // 规划并建起房屋、城墙与殿堂。
    "Construção de estradas", // 道路施工
    "Construir estradas lisas, duráveis e com boa drenagem.", // 修筑平整耐用、排水良好的道路。
    "Navegação em alto-mar", // 航海
    "Navegar para longe dominando o vento, as ondas e as correntes.", // 驾船远行，应对风浪与海流。
    "Navegação", // 导航
    "Traçar o rumo pelas estrelas, pelo vento, pelas correntes e pelos instrumentos de bordo.", // 凭星辰、风向、海流和手头的仪器定出航向。
    "Condução de animais", // 驾驭
    "Conduzir cavalos e carroças, controlando a velocidade e a direção.", // 驾驶马匹和车辆，控制速度与方向。
    "Cartografia", // 制图
    "Desenhar com precisão montanhas, rios, estradas e povoados num mapa.", // 把山川、道路和城镇准确画成地图。
    "Canto", // 歌唱
    "Cantar uma melodia com afinação e emoção.", // 用嗓音准确而动人地唱出曲调。
    "Dança", // 舞蹈
    "Expressar sentimentos e histórias com o corpo ao som da música.", // 用身体随音乐表达情绪与故事。
    "Contação de histórias", // 讲故事
    "Contar algo de um jeito que todos fiquem presos a cada palavra.", // 把一件事讲得引人入胜。
    "Percussão", // 打击乐
    "Tocar ritmos fortes em madeira, pedra, osso ou pele de tambor.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
    "Pintura", // 绘画
    "Pôr em linhas e cores o que se vê e se imagina.", // 用线条和颜色画出所见所想。
    "Design decorativo", // 装饰设计
    "Criar padrões para objetos, roupas e casas.", // 为器物、衣物和房屋设计纹样。
    "Execução musical", // 乐器演奏
    "Tocar com desenvoltura um ou vários instrumentos.", // 熟练演奏一种或多种乐器。
    "Composição", // 作曲
    "Escrever música bem estruturada e original.", // 写出有结构、有新意的乐曲。
    "Poesia", // 诗歌
    "Escrever versos com uma linguagem concisa e ritmada.", // 用凝练而有韵律的语言写诗。
    "Caligrafia", // 书法
    "Traçar com o pincel letras com estilo e firmeza.", // 用笔写出有风格、有筋骨的字。
    "Escrita", // 写作
    "Transformar ideias em textos ou histórias claros e bem organizados.", // 把想法条理清楚地写成文章或故事。
    "Dirigir atores e cenas para levar uma história ao palco.", // 调度演员和场面，把故事搬上舞台。
    "Tradução", // 翻译
    "Passar com fidelidade o sentido de uma língua para outra.", // 把一种语言的意思准确转成另一种语言。
    "Cuidados", // 照护
    "Cuidar do dia a dia de idosos, crianças e doentes.", // 照顾老人、孩子和病人的日常起居。
    "Enfermagem", // 护理
    "Fazer curativos e cuidar dos doentes enquanto dura o mal.", // 包扎伤口，看护病人度过病痛。
    "Consertos", // 修补
    "Consertar roupas gastas, ferramentas quebradas e casas danificadas.", // 修好破损的衣物、器具和房屋。
    "Ensino", // 教学
    "Explicar com clareza conhecimentos e ofícios e passá-los adiante.", // 把知识和手艺讲明白、教会别人。
    "Negociação", // 协商
    "Achar, num desacordo, uma saída que os dois lados aceitem.", // 在分歧中找到双方都能接受的办法。
    "Mediação", // 纠纷调解
    "Interceder entre duas partes em conflito e levá-las a um acordo.", // 居中调停，让争执的双方和解。
    "Gestão de suprimentos", // 物资管理
    "Contar, distribuir e guardar víveres e suprimentos.", // 清点、分配和保管粮食与物资。
    "Comércio", // 交易
    "Pesar o valor das mercadorias e fechar um negócio.", // 比较货物的价值，谈成一笔买卖。
    "Armazenagem", // 仓储
    "Cuidar de um armazém para que a mercadoria fique seca, livre de pragas e fácil de achar.", // 安排仓库，让货物防潮防虫、取用有序。
    "Registrar e fechar as contas de entradas e saídas.", // 记账、算账并核对收支。
    "Aritmética", // 算术
    "Somar, subtrair, multiplicar, dividir e calcular proporções com desenvoltura.", // 熟练进行加减乘除和比例运算。
    "Geometria", // 几何
    "Calcular áreas, volumes e ângulos.", // 计算面积、体积和角度。
    "Elaboração de calendários", // 历法
    "Calcular as estações, as fases da lua e os anos.", // 推算节气、月相和年份。
    "Astronomia", // 天文观测
    "Observar e registrar o movimento do sol, da lua e das estrelas.", // 观察并记录日月星辰的运行。
    "Arquivística", // 文献整理
    "Conferir, catalogar e conservar livros e documentos.", // 校勘、分类和保存书籍档案。
    "Herbologia", // 草药辨识
    "Conhecer as propriedades e os usos das ervas medicinais.", // 认识药草的性味与用法。
    "Planejamento de experimentos", // 实验设计
    "Planejar experimentos repetíveis para pôr ideias à prova.", // 设计可重复的实验来检验想法。
    "Medição", // 测量
    "Medir com precisão comprimentos, pesos e tempos com instrumentos.", // 用仪器准确测定长度、重量和时间。
    "Conserto de máquinas", // 机械维修
    "Desmontar máquinas, achar o defeito e consertá-lo.", // 拆装、诊断并修好机器。
    "Fotografia", // 摄影
    "Enquadrar, expor e revelar fotografias.", // 用相机构图、曝光并冲洗照片。
    "Controle de tráfego", // 交通调度
    "Organizar horários e rotas de veículos e trens.", // 安排车辆和列车的班次与路线。
    "Conserto elétrico", // 电路维修
    "Localizar e consertar defeitos em fiações e aparelhos elétricos.", // 查找并排除电线和电器的故障。
    "Direção", // 驾驶
    "Dirigir um carro com segurança em qualquer estrada.", // 在各种路况下安全驾驶汽车。
    "Gravação de som", // 录音
    "Gravar o som com clareza e conservá-lo.", // 把声音清楚地录下并保存。
    "Edição de vídeo", // 剪辑
    "Editar filme ou vídeo até chegar a uma obra coerente.", // 把胶片或录像剪接成连贯的作品。
    "Pilotagem", // 飞行
    "Decolar, voar e pousar um avião.", // 驾驶飞机起飞、巡航和降落。
    "Diagnóstico por imagem", // 影像诊断
    "Detectar doenças em radiografias e exames de imagem.", // 从透视和造影影像中看出病变。
    "Programação", // 编程
    "Fazer o computador cumprir tarefas usando linguagens de programação.", // 用程序语言让计算机完成任务。
    "Análise de dados", // 数据分析
    "Tirar conclusões confiáveis de grandes quantidades de dados.", // 从大量数据里整理出可靠的结论。
    "Projeto eletrônico", // 电子设计
    "Projetar placas de circuito e aparelhos eletrônicos.", // 设计电路板和电子装置。
    "Modelagem 3D", // 建模
    "Construir modelos tridimensionais no computador.", // 在计算机里搭出立体模型。
    "Game design", // 游戏设计
    "Criar regras de jogo divertidas e equilibradas.", // 设计有趣又平衡的游戏规则。
    "Lascamento de pedra", // 石器制作
    "Bater e retocar a pedra para fazer facas, machados e pontas de flecha.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Cópia de textos", // 抄写
    "Copiar documentos e clássicos com exatidão, traço a traço.", // 一笔一画准确誊写文书和典籍。
    "Navegação a vela", // 帆船操控
    "Ajustar as velas para o vento empurrar o barco.", // 调整风帆，让船借风而行。
    "Fabricação de armaduras de couro", // 皮甲制作
    "Costurar camadas de couro até formar uma armadura protetora.", // 用多层皮革缝制护身的铠甲。
    "Arco e flecha", // 弓术
    "Puxar o arco, mirar e acertar um alvo distante.", // 拉弓瞄准，远距离射中目标。
    "Luta", // 摔跤
    "Derrubar o adversário com força e técnica.", // 用力量和技巧把对手摔倒。
    "Artes marciais", // 武术
    "Luta tradicional com punhos, pernas e armas.", // 以拳脚和兵器攻防的传统功夫。
    "Composição tipográfica", // 活字排版
    "Escolher e compor os tipos para preparar as matrizes de impressão de um manuscrito.", // 拣字排版，把书稿排成印版。
    "Operação de máquinas a vapor", // 蒸汽机操作
    "Vigiar a caldeira e os cilindros para a máquina a vapor funcionar sem problemas.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "Reportagem", // 新闻采访
    "Encontrar fontes, fazer as perguntas certas e checar os fatos.", // 找到消息来源，问出并核实事实。
    "Design gráfico", // 平面设计
    "Criar cartazes e diagramações com texto e imagens.", // 用文字和图形设计海报与版面。
    "Atuação para câmera", // 电影表演
    "Atuar com naturalidade e credibilidade diante da câmera.", // 在镜头前自然可信地表演。
    "Direção de fotografia", // 电影摄影
    "Compor imagens com lentes, luz e movimentos de câmera.", // 运用镜头、光线和运动拍出画面。
    "Mecânica de automóveis", // 汽车维修
    "Revisar e consertar motores e chassis de carros.", // 检查和修理汽车的发动机与底盘。
    "Gestão da cadeia de suprimentos", // 供应链管理
    "Manter compras, produção e transporte bem encaixados.", // 让采购、生产和运输环环相扣。
    "Locução de rádio", // 广播主持
    "Apresentar um programa e cativar os ouvintes com a voz.", // 用声音主持节目、吸引听众。
    "Design industrial", // 工业设计
    "Fazer produtos industriais práticos e bonitos.", // 让工业产品好用又好看。
    "Navegação aérea", // 飞行导航
    "Localizar e guiar um avião com instrumentos e rádio.", // 用仪表和无线电为飞机定位导航。
    "Preparação esportiva", // 运动训练
    "Planejar e conduzir o treinamento de atletas.", // 为运动员制定并执行训练计划。
    "Futebol", // 足球
    "Habilidade para dominar a bola, passar e chutar.", // 控球、传球和射门的本领。
    "Boxe", // 拳击
    "Vencer lutas com jogo de pernas, golpes e defesa.", // 以步法、拳法和防守赢下拳赛。
    "Basquete", // 篮球
    "Habilidade para driblar, passar e arremessar à cesta.", // 运球、传球和投篮的本领。
    "Tênis de mesa", // 乒乓球
    "Ganhar cada ponto com efeito, velocidade e colocação.", // 以旋转、速度和落点赢下每一分。
    "Gestão da qualidade", // 质量管理
    "Manter estável a qualidade do produto com normas e inspeções.", // 用标准和检验让产品质量稳定。
    "Automação", // 自动化
    "Fazer as máquinas funcionarem sozinhas seguindo um programa.", // 让机器按设定的程序自己运转。
    "Arquitetura de software", // 软件架构
    "Planejar a estrutura e a divisão de tarefas de um grande programa.", // 规划大型软件的结构和分工。
    "Computação gráfica", // 计算机图形
    "Gerar e processar imagens no computador.", // 用计算机生成和处理图像。
    "Projeto de chips", // 芯片设计
    "Projetar a lógica e o layout de circuitos integrados.", // 设计集成电路的逻辑与版图。
    "Áudio digital", // 数字音频
    "Gravar, editar e mixar som no computador.", // 用计算机录制、编辑和混合声音。
    "Design de produto", // 产品设计
    "Definir e lapidar produtos a partir do que os usuários precisam.", // 从使用者的需要出发定义并打磨产品。
    "Pesquisa com usuários", // 用户研究
    "Observar e entrevistar usuários para descobrir o que eles realmente precisam.", // 观察和访谈使用者，找出真正的需要。
    "Desenvolvimento web", // 网页开发
    "Criar e manter sites.", // 搭建和维护网站。
    "Administração de redes", // 网络管理
    "Configurar e manter redes de computadores.", // 配置并维护计算机网络。
    "Pintura digital", // 数字绘画
    "Pintar com mesa digitalizadora e programas de desenho.", // 用数位板和软件作画。
    "Segurança da informação", // 信息安全
    "Descobrir vulnerabilidades e proteger sistemas e dados.", // 发现漏洞，保护系统和数据。
    "Design de interação", // 交互设计
    "Projetar uma interação fluida entre as pessoas e as interfaces.", // 设计人与界面之间顺畅的操作。
    "Efeitos visuais", // 数字特效
    "Criar efeitos digitais para cinema e vídeo.", // 为影像制作计算机特效。
    "E-sports", // 电子竞技
    "Competir e vencer em torneios de videogame.", // 在电子游戏比赛中竞技取胜。
    "Curtas-metragens", // 短片制作
    "Filmar e editar obras audiovisuais curtas.", // 拍摄并剪辑短小的影像作品。
    "Gestão de comunidades", // 网络运营
    "Planejar conteúdos e eventos para cuidar de uma comunidade on-line.", // 策划内容和活动，经营网上社区。
    "Visualização de dados", // 数据可视化
    "Transformar dados em gráficos claros e fáceis de entender.", // 把数据画成清楚易懂的图表。
    "Desenvolvimento mobile", // 移动开发
    "Criar aplicativos para celular.", // 为手机开发应用程序。
    "Pilotagem de drones", // 无人机操控
    "Pilotar drones com estabilidade e filmar do alto.", // 操纵无人机稳定飞行和航拍。
    "Operações em nuvem", // 云平台运维
    "Implantar e manter serviços na nuvem.", // 部署和维护云端服务。
    "Criação de vídeos curtos", // 短视频创作
    "Bolar, gravar e editar vídeos curtos.", // 策划、拍摄并剪辑短视频。
    "Transmissão ao vivo", // 直播主持
    "Interagir com o público numa transmissão ao vivo.", // 在网络直播中与观众互动。
    "Aprendizado de máquina", // 机器学习
    "Treinar modelos para aprenderem padrões a partir de dados.", // 训练模型从数据中学会规律。
    "Realidade aumentada", // 增强现实
    "Sobrepor imagens virtuais ao mundo real.", // 把虚拟画面叠加到真实场景中。
    "Força de pegada", // 握力
    "Uma pegada especialmente forte e duradoura.", // 手部抓握与持续发力特别强。
    "Equilíbrio", // 平衡感
    "Ficar firme em lugares estreitos, nas alturas e em chão que balança.", // 在窄处、高处和摇晃中也能站稳。
    "Resistência ao frio", // 耐寒
    "Manter o calor do corpo e se mexer bem em pleno frio.", // 在寒冷中仍能保持体温和行动。
    "Resistência à sede", // 耐渴
    "Aguentar muito tempo sem água.", // 缺水时也能坚持较长时间。
    "Poder de cura", // 愈合力
    "Recuperar-se de ferimentos e do cansaço mais rápido que a maioria.", // 伤口和疲劳恢复得比常人快。
    "Visão noturna", // 夜视
    "Enxergar com clareza na penumbra.", // 在昏暗中也能看清东西。
    "Audição aguçada", // 敏锐听力
    "Ouvir sons muito fracos e distantes.", // 能听见很轻、很远的声音。
    "Pontaria", // 投掷准度
    "Arremessar longe e com precisão.", // 投出的东西又远又准。
    "Impulsão", // 弹跳力
    "Saltar alto e aterrissar com firmeza.", // 起跳高、落地稳。
    "Desenvoltura na água", // 水性
    "Sentir-se como peixe na água, com calma e à vontade.", // 天生亲水，在水里放松自如。
    "Resistência à dor", // 耐痛
    "Manter a calma diante da dor.", // 面对疼痛仍能保持镇定。
    "Boa digestão", // 消化力
    "Digerir sem problemas grãos grosseiros e comida rústica.", // 粗食杂粮也能很好地消化吸收。
    "Mão firme", // 手稳
    "Mãos que quase não tremem em trabalhos delicados.", // 做精细动作时双手几乎不抖。
    "Energia matinal", // 晨间精力
    "Acordar com a energia lá em cima.", // 一早醒来就精神饱满。
    "Cálculo mental", // 心算
    "Fazer contas rapidamente sem papel nem lápis.", // 不用纸笔就能快速算出结果。
    "Raciocínio lógico", // 逻辑推理
    "Raciocinar passo a passo até conclusões rigorosas.", // 能一步步推出严密的结论。
    "Pensamento abstrato", // 抽象思维
    "Extrair conceitos gerais das coisas concretas.", // 善于从具体事物中提炼概念。
    "Capacidade de analogia", // 类比能力
    "Ver como uma coisa explica outra.", // 善于从一件事看出另一件事的道理。
    "Curiosidade", // 好奇心
    "Querer sempre ir a fundo no que é novo.", // 对新事物总想弄个明白。
    "Memória de trabalho", // 工作记忆
    "Guardar e lidar com várias coisas ao mesmo tempo na cabeça.", // 能在脑中同时记住并处理好几件事。
    "Memória de longo prazo", // 长期记忆
    "Não esquecer por anos o que aprendeu.", // 学过的东西多年不忘。
    "Memória para rostos", // 面孔记忆
    "Reconhecer qualquer pessoa vista uma única vez.", // 见过一面的人就能认出来。
    "Memória para nomes", // 名字记忆
    "Lembrar um nome depois de ouvi-lo uma única vez.", // 听过一次的名字就能记住。
    "Memória para números", // 数字记忆
    "Lembrar longas sequências de números ouvidas uma só vez.", // 长串数字过耳不忘。
    "Noção de tempo", // 时间感
    "Acertar a hora sem olhar o relógio.", // 不看钟表也能估准时间。
    "Cálculo de distâncias", // 估距
    "Calcular distâncias a olho quase sempre com acerto.", // 目测距离八九不离十。
    "Cálculo de peso", // 估重
    "Saber quanto algo pesa só de levantá-lo.", // 手一掂就知道轻重。
    "Previsão", // 预判
    "Perceber cedo para onde as coisas estão indo.", // 能提前看出事情的走向。
    "Estratégia", // 谋略
    "Planejar bem e pensar vários lances à frente.", // 善于筹划，能想到几步之后。
    "Aprendizado de regras", // 规律学习
    "Descobrir logo a regra por trás do que se repete.", // 很快从重复中摸出规律。
    "Instinto gramatical", // 语法感
    "Uma intuição aguçada para a estrutura das frases.", // 对句子的结构有敏锐的直觉。
    "Imitação de sotaques", // 口音模仿
    "Imitar com perfeição os sotaques de qualquer lugar.", // 能惟妙惟肖地模仿各地口音。
    "Vocabulário", // 词汇量
    "Conhecer e usar uma quantidade enorme de palavras.", // 认识和会用的词语特别多。
    "Imaginação", // 想象力
    "Imaginar cenas que nunca viu.", // 能在脑中构想出从未见过的景象。
    "Senso estético", // 审美力
    "Um olhar apurado para a beleza e a harmonia.", // 对美与和谐有敏锐的判断。
    "Memória de cores", // 色彩记忆
    "Lembrar com exatidão as cores que viu.", // 见过的颜色能准确记住。
    "Memória de formas", // 形状记忆
    "Lembrar com exatidão as formas que viu e desenhá-las de memória.", // 见过的形状能准确记住并画出来。
    "Memória espacial", // 空间记忆
    "Lembrar a disposição de qualquer lugar visitado uma única vez.", // 走过一次的地方就记得布局。
    "Percepção de timbre", // 音色辨别
    "Distinguir instrumentos e vozes pelo timbre.", // 能分辨不同乐器和嗓音的音色。
    "Senso de harmonia", // 和声感
    "Uma sensibilidade aguçada para acordes e para o encaixe das vozes.", // 对和弦与声部的配合有敏锐的感觉。
    "Paciência", // 耐心
    "Esperar e repetir com calma.", // 能平静地等待和重复。
    "Perseverança", // 毅力
    "Ir até o fim apesar dos reveses.", // 遇到挫折也坚持到底。
    "Serenidade", // 冷静
    "Manter a cabeça fria nos momentos críticos.", // 危急时刻也能沉着应对。
    "Coragem", // 胆量
    "Ter coragem de enfrentar o perigo e o desconhecido.", // 敢于面对危险和未知。
    "Otimismo", // 乐观
    "Ver esperança mesmo na adversidade.", // 身处逆境也能看到希望。
    "Senso de humor", // 幽默感
    "Encontrar e criar graça nas coisas.", // 善于发现和制造有趣之处。
    "Empatia", // 同理心
    "Colocar-se no lugar dos outros e sentir o que eles sentem.", // 能设身处地体会他人的感受。
    "Persuasão", // 说服力
    "Fazer os outros aceitarem suas ideias.", // 能让别人接受自己的看法。
    "Eloquência", // 口才
    "Falar com fluência, vivacidade e ordem.", // 说话流利生动、有条有理。
    "Liderança", // 领导力
    "Unir as pessoas e conduzi-las adiante.", // 能凝聚众人并带领他们前进。
    "Trabalho em equipe", // 合作性
    "Colaborar bem com os outros para fazer as coisas acontecerem.", // 善于与他人配合把事情做成。
    "Carisma", // 感染力
    "Contagiar quem está por perto com seu ânimo e seu entusiasmo.", // 情绪和热情能感染身边的人。
    "Autodisciplina", // 自律
    "Seguir um plano sem que ninguém precise cobrar.", // 能约束自己按计划行事。
    "Competitividade", // 好胜心
    "Querer sempre fazer melhor que os outros.", // 总想比别人做得更好。
    "Adaptabilidade", // 适应力
    "Adaptar-se logo a um ambiente novo.", // 到了新环境很快就能适应。
    "Resiliência", // 抗压力
    "Render bem sob grande pressão.", // 在重压之下仍能正常发挥。
    "Atenção aos detalhes", // 细心
    "Não deixar passar nem o menor erro.", // 不放过细小的差错。
    "Senso de organização", // 条理性
    "Fazer as coisas com ordem e em etapas bem claras.", // 做事井井有条、先后分明。
    "Espero melhorar logo", // 希望身体早点好
    "Tomara que essa doença passe logo", // 希望病快点好起来
    "Só quero que pare de doer", // 想不再疼了
    "Tomara que eu consiga levantar da cama e andar", // 希望能下床走路
    "Espero que minha ferida sare logo", // 希望伤口早点长好
    "Tomara que eu consiga pagar os remédios", // 希望能买得起药
    "Tomara que haja dinheiro para o médico quando alguém da família adoecer", // 希望家里人病了能有钱看
    "Quero encontrar um bom médico", // 想找个好大夫
    "Tomara que alguém cuide de mim quando eu adoecer", // 希望病了有人照顾
    "Quero ficar sempre ao lado da minha família", // 想一直陪在家人身边
    "Tomara que minha família nunca precise se separar", // 希望一家人别分开
    "Quero ficar com a pessoa que amo", // 想和心上人在一起
    "Tomara que quem partiu volte logo", // 希望出门的人早点回来
    "Espero que todos em casa estejam a salvo", // 希望家里人都平平安安
    "Espero que as crianças cresçam com saúde", // 希望孩子们健康长大
    "Tomara que meus pais continuem fortes", // 希望爹娘身体硬朗
    "Tomara que nenhuma doença ou desgraça chegue à minha família", // 希望家里人没病没灾
    "Tomara que eu viva mais um pouco", // 希望能活得久一点
    "Quero viver mais alguns anos", // 想多活几年
    "Tomara que eu chegue aos cem anos", // 希望能活到一百岁
    "Quero ver o que os próximos dias vão trazer", // 想看看以后的日子
    "Tomara que eu tenha o que comer à vontade todos os dias", // 希望每天都能吃饱
    "Quero uma refeição com carne", // 想吃一顿肉
    "Tomara que este ano não haja fome", // 希望今年不闹饥荒
    "Quero um pedaço de bolo doce", // 想吃一块甜饼
    "Espero que os grãos durem até a primavera", // 希望家里的粮够吃到开春
    "Tomara que eu tenha um lugar protegido do vento e da chuva", // 希望有个遮风挡雨的地方
    "Quero morar numa casa sem goteiras", // 想住进不漏雨的屋子
    "Tomara que este inverno seja um pouco mais ameno", // 希望冬天能暖和一点
    "Quero uma casa só minha", // 想有一间自己的房子
    "Tomara que eu ache onde dormir esta noite", // 希望今晚能找到睡觉的地方
    "Quero ver o mundo lá fora", // 想看看外面的世界
    "Quero saber o que o futuro me reserva", // 想知道以后会怎么样
    "Quero viajar para bem longe", // 想去远方看看
    "Tomara que eu possa ver o mar", // 希望能看到大海
    "Quero ver o que há além das montanhas", // 想看看山外面有什么
    "Tomara que eu consiga ganhar um pouco mais", // 希望能多挣点钱
    "Quero juntar um dinheirinho", // 想攒下一笔钱
    "Tomara que aumentem um pouco o meu pagamento", // 希望工钱能涨一点
    "Quero parar de dever dinheiro", // 想不再欠别人的钱
    "Quero dominar bem o meu trabalho", // 想把手里的活做熟
    "Quero aprender bem um ofício", // 想学好一门手艺
    "Tomara que eu consiga aprimorar mais um pouco o meu ofício", // 希望手艺能再精一点
    "Quero fazer muito bem o meu ofício", // 想当个好工匠
    "Tomara que eu fique um pouco mais forte", // 希望自己力气再大一点
    "Quero ficar mais forte", // 想变得更强壮
    "Tomara que eu dê conta de todo esse trabalho", // 希望能扛得动这些活
    "Não quero que ninguém volte a abusar de mim", // 想不再被人欺负
    "Quero voltar para casa", // 想回家
    "Tomara que eu possa ver minha terra mais uma vez", // 希望能再回故乡看一眼
    "Quero provar de novo a comida de casa", // 想再吃一口家里做的饭
    "Quero voltar ao lugar onde vivi na infância", // 想回到小时候住的地方
    "Quero aprender a escrever meu nome", // 想学会写自己的名字
    "Quero aprender mais algumas letras", // 想多认几个字
    "Quero aprender algo novo", // 想学点新东西
    "Tomara que alguém me ensine um ofício", // 希望能有人教我本事
    "Quero que minha família se orgulhe de mim", // 想让家里人为我高兴
    "Tomara que as pessoas me tenham em boa conta", // 希望大家能看得起我
    "Quero que meu mestre me elogie", // 想得到师父的夸奖
    "Tomara que as pessoas se lembrem do meu nome", // 希望别人记住我的名字
    "Quero viver em paz", // 想安安静静地过日子
    "Tomara que eu tenha um pouco de sossego", // 希望能清静一点
    "Quero descansar direito", // 想好好歇一歇
    "Tomara que ninguém venha me incomodar", // 希望没人来打扰
    "Quero virar gente grande logo", // 想快些长成大人
    "Tomara que eu cresça logo", // 希望自己快点长高
    "Quero trabalhar como os adultos", // 想像大人一样干活
    "Quero tomar logo minhas próprias decisões", // 想早点自己做主
    "Quero ouvir mais uma história", // 想再听一个故事
    "Quero sair para brincar", // 想出去玩
    "Tomara que não chova amanhã", // 希望明天不下雨
    "Quero um brinquedo novo", // 想要一个新玩意儿
    "Tomara que eu possa comer até me fartar", // 希望能吃饱饭
    "Tomara que todos em casa tenham o bastante para comer", // 希望家里人都能吃饱饭
    "Tomara que amanhã também haja o que comer", // 希望明天也有饭吃
    "Quero uma boa refeição quente", // 想好好吃一顿热饭
    "Tomara que eu faça fortuna", // 希望能赚大钱
    "Quero juntar o bastante para minha família viver melhor", // 想攒够钱，让家里人过得好一点
    "Tomara que nunca mais me falte dinheiro", // 希望手头别再缺钱
    "Quero pagar todas as minhas dívidas", // 想还清欠的钱
    "Espero que minha doença melhore logo", // 希望自己的病能早点好
    "Tomara que eu possa pagar um médico quando adoecer", // 希望生病时看得起病
    "Tomara que eu recupere a saúde", // 希望身体能好起来
    "Tomara que, da próxima vez que eu adoecer, eu possa pagar os remédios", // 希望下次生病也买得起药
    "Quero ficar para sempre com a pessoa que amo", // 想一直和爱人在一起
    "Tomara que meus pais vivam muitos anos", // 希望父母长命百岁
    "Tomara que nenhum dos meus filhos morra antes de mim", // 希望孩子别死在我前面
    "Quem dera eu pudesse viver para sempre", // 希望自己能长生不老
    "Espero que minha família esteja sempre a salvo", // 希望家人一直平安
    "Quero brincar só mais um pouquinho antes de voltar para casa", // 想再玩一会儿才回家
    "Quero crescer logo", // 想快点长大
    "Tomara que amanhã eu possa brincar de novo com meus amigos", // 希望明天还能和朋友一起玩
    "Tomara que, quando eu crescer, ninguém mande em mim", // 希望长大以后不用再被人管着
    "Quero montar o cavalo mais veloz que existe", // 想骑一匹跑得最快的马
    "Tomara que meu professor pare de me fazer decorar tantos livros", // 希望老师别再让我背那么多书
    "Quero saber o que meu pai discute com os ministros todo dia", // 想知道父亲每天和大臣们在商量什么
    "Tomara que as pessoas à minha volta sempre me digam a verdade", // 希望身边的人跟我说的都是真话
    "Quero provar logo que dou conta desse fardo", // 想早点证明自己担得起这副担子
    "Espero que esta viagem real corra bem", // 希望这次出巡一路顺利
    "Quero encontrar alguns ajudantes de total confiança", // 想找几个真正信得过的帮手
    "Tomara que este ano nenhuma região sofra desastres", // 希望今年各地都不闹灾
    "Quero encher de novo o tesouro vazio", // 想把空了的国库重新填满
    "Tomara que as fronteiras fiquem em paz por alguns anos", // 希望边境能安稳几年
    "Quero construir uma grande estrada de norte a sul", // 想修一条贯通南北的大路
    "Tomara que eu durma uma noite inteira sem que um despacho urgente me acorde", // 希望晚上能睡个整觉，别再被急报叫醒
    "Tomara que meus herdeiros não briguem pelo trono", // 希望儿孙们别为了这把椅子反目
    "Tomara que se lembrem de mim pelo que fiz de certo", // 希望后人记住的是我做对的那些事
    "Quero deixar a sucessão resolvida antes de partir", // 想在走之前把继承的事安排妥当
    "Tomara que eu aguente mais alguns anos e veja aquilo concluído", // 希望能再多撑几年，看到那件事办成
    "Quero ser um grande herói que luta a cavalo", // 想当一个骑马打仗的大英雄
    "Quero aprender a atirar com arco e acertar bem no centro do alvo", // 想学会射箭，一箭就射中靶心
    "Quero que todas as crianças da aldeia sigam minhas ordens", // 想让村里的孩子都听我指挥
    "Tomara que alguém me ensine a verdadeira arte da espada", // 希望有人教我真正的刀法
    "Tomara que eu volte com vida da minha primeira batalha", // 希望第一次上阵能活着回来
    "Quero formar uma tropa que obedeça às ordens", // 想带出一支听号令的队伍
    "Tomara que eu conquiste logo glória em batalha", // 希望早点立下战功
    "Quero que meus soldados me respeitem", // 想让手下的兵都服我
    "Tomara que morra menos gente nesta batalha", // 希望这一仗少死些人
    "Tomara que os mantimentos cheguem a tempo", // 希望粮草能按时送到
    "Quero mandar meus soldados para casa quando esta batalha acabar", // 想打完这一仗就让士兵们回家
    "Tomara que a corte pare de desconfiar de mim", // 希望后方别再对我起疑心
    "Quero deixar por escrito o que a guerra me ensinou, para quem vier depois", // 想把打仗的经验写下来留给后人
    "Tomara que eu nunca mais precise ir à guerra", // 希望再也不用上战场
    "Quero visitar os irmãos que tombaram em combate", // 想去看看当年战死的兄弟们
    "Tomara que eu possa cultivar um pedaço de terra quando voltar para casa", // 希望回乡以后能种几亩地
    "Tomara que eu tire uma boa colocação nos exames e deixe minha família feliz", // 希望能考个好名次让家里高兴
    "Quero ler todos os livros de casa", // 想读完家里所有的书
    "Quero falar com a mesma eloquência do meu mestre", // 想像先生那样出口成章
    "Tomara que eu passe no exame desta vez", // 希望这次考试能中
    "Quero encontrar um superior que me valorize", // 想遇到一位赏识我的上司
    "Tomara que minha primeira missão saia sem nenhum erro", // 希望第一次办的差事别出错
    "Quero fazer algo de útil pelo povo da minha terra", // 想替家乡的人办几件实事
    "Tomara que aceitem meu memorial ao trono", // 希望这份奏章能被采纳
    "Tomara que eu consiga manter as contas em perfeita ordem", // 希望能把账目理得清清楚楚
    "Tomara que não me arrastem para as intrigas da corte", // 希望别卷进朝中的争斗
    "Quero que esta nova lei seja posta em prática", // 想把这项新法推行下去
    "Tomara que eu possa me aposentar e passar meus últimos anos na minha terra", // 希望辞官以后能回乡安度晚年
    "Quero reunir num livro tudo o que vivi", // 想把一生的见闻整理成书
    "Tomara que meu sucessor não ponha tudo a perder", // 希望接任的人别把事情办坏了
    "Quero saber para onde vamos quando morremos", // 想知道人死了以后会去哪里
    "Tomara que minha mente fique tão serena quanto a do meu mestre", // 希望能像师父一样心里平静
    "Quero entender as passagens difíceis das escrituras", // 想弄懂经书上那些难懂的话
    "Tomara que eu encontre um verdadeiro mestre", // 希望能找到一位真正的老师
    "Quero percorrer o mundo em busca de ensinamentos", // 想走遍各地去求教
    "Tomara que minha mente pare de se dispersar quando medito", // 希望修行时心不再乱
    "Quero ajudar quem não tem o bastante para comer", // 想帮那些吃不饱饭的人
    "Tomara que mais gente possa ouvir estes ensinamentos", // 希望更多的人能听到这些道理
    "Quero erguer um lugar que acolha os pobres", // 想建一处能收留穷人的地方
    "Tomara que meus discípulos vivam em harmonia", // 希望弟子们能彼此和睦
    "Tomara que esta longa viagem de pregação seja segura", // 希望这次远行传道一路平安
    "Tomara que meus discípulos passem estes ensinamentos adiante", // 希望弟子们能把道理传下去
    "Quero passar meus últimos dias numa prática serena", // 想在最后的日子里安静地修行
    "Tomara que haja menos discórdia no mundo", // 希望世上少一些争斗
    "Quero desmontar o relógio de casa para ver o que tem dentro", // 想把家里的钟拆开看看
    "Quero saber por que as estrelas não caem", // 想知道星星为什么不会掉下来
    "Quero descobrir como os insetos voam", // 想弄明白虫子是怎么飞起来的
    "Quero contar todas as estrelas do céu", // 想数清楚天上有多少颗星星
    "Tomara que eu tenha um pequeno laboratório só meu", // 希望能有一间自己的小实验室
    "Tomara que amanhã o céu esteja limpo para observar", // 希望明天观测是个晴天
    "Tomara que este experimento dê certo", // 希望这个实验能成功
    "Quero ler todos os livros importantes da minha área", // 想读遍这一行所有要紧的书
    "Tomara que aprovem a verba da minha pesquisa", // 希望研究的钱能批下来
    "Tomara que esta conjectura possa ser provada", // 希望这个猜想能被证明
    "Quero organizar direito todos os dados que anotei ao longo desses anos", // 想把这些年记下的数据好好整理一遍
    "Tomara que meus colegas examinem minhas conclusões a sério", // 希望同行能认真看看我的结论
    "Tomara que quem vier depois continue estudando esta questão", // 希望后人能接着把这个问题做下去
    "Quero escrever um livro com as descobertas da minha vida", // 想把一生的发现写成一本书
    "Tomara que os jovens não precisem dar as voltas que eu dei", // 希望年轻人少走我走过的弯路
    "Quero saber de onde veio o mundo", // 想知道世界是从哪里来的
    "Quero perguntar por que os adultos vivem dizendo que é preciso obedecer", // 想问清楚大人为什么总说要听话
    "Quero entender o que faz de alguém uma boa pessoa", // 想弄明白什么样的人才算好人
    "Tomara que eu encontre um mestre disposto a debater comigo", // 希望能遇到一位肯和我辩论的老师
    "Quero resolver, uma por uma, todas as dúvidas que tenho", // 想把心里的疑问一个个想明白
    "Tomara que alguém queira ouvir minhas ideias", // 希望我的想法有人愿意听
    "Tomara que meus alunos aprendam a pensar por conta própria", // 希望学生们能学会自己思考
    "Quero pôr estas ideias num livro", // 想把这些道理写成一本书
    "Tomara que os poderosos ouçam um bom conselho", // 希望当权的人能听进一句劝
    "Tomara que quem vier depois enxergue com mais clareza do que eu", // 希望后人能比我想得更明白
    "Quero deixar para meus alunos as perguntas que não consegui responder", // 想把没想通的问题留给学生们
    "Tomara que eu enfrente meus últimos dias em paz", // 希望能平静地面对最后的日子
    "Quero desenhar tudo o que vejo", // 想把看到的东西都画下来
    "Quem dera eu tivesse papel e tinta sem fim", // 希望有用不完的纸和颜料
    "Quero pintar um retrato da minha mãe", // 想给娘画一张像
    "Tomara que eu consiga pintar a cor que vejo na minha mente", // 希望能画出心里那种颜色
    "Tomara que eu possa aprender com um bom mestre", // 希望能拜到一位好老师
    "Quero ver com meus próprios olhos as obras dos grandes mestres", // 想去看看大师们的真迹
    "Tomara que alguém repare na minha primeira obra", // 希望第一件作品能被人看中
    "Tomara que eu termine esta obra a tempo", // 希望这件作品能按时完成
    "Tomara que alguém me encomende uma grande obra", // 希望有人肯出钱请我做一件大作品
    "Quero experimentar um jeito de pintar que ninguém usou ainda", // 想试一种谁都没用过的画法
    "Tomara que minha obra seja exposta onde mais gente possa vê-la", // 希望作品能放在更多人看得见的地方
    "Quero terminar mais uma obra enquanto minhas mãos ainda estão firmes", // 想趁手还稳的时候再完成一件作品
    "Tomara que meus alunos encontrem seu próprio estilo", // 希望学生们能画出自己的样子
    "Tomara que minhas obras durem muito tempo", // 希望我的作品能留得久一些
    "Quero poder tocar música todos os dias", // 想每天都能练琴
    "Quero aprender todas as canções que os adultos cantam", // 想学会大人唱的所有曲子
    "Quem dera meus dedos fossem um pouco mais compridos", // 希望手指能再长一点
    "Tomara que minha voz não falhe no dia da apresentação", // 希望嗓子在登台那天别出毛病
    "Tomara que eu não erre na minha primeira vez no palco", // 希望第一次登台别出错
    "Quero compor uma canção que todo mundo cante", // 想写出一首大家都会唱的曲子
    "Tomara que os ingressos desta apresentação se esgotem", // 希望这次演出座无虚席
    "Quero compor uma peça de que as pessoas se lembrem a vida inteira", // 想写出一首让人记一辈子的曲子
    "Tomara que todos que tocam comigo se deem bem", // 希望一起演奏的人都能合得来
    "Quero levar as melodias da minha terra para músicas novas", // 想把家乡的调子写进新曲子里
    "Quero terminar as peças que deixei pela metade", // 想把没写完的曲子写完
    "Tomara que eu possa subir ao palco mais uma vez", // 希望还能再登一次台
    "Tomara que meus alunos continuem tocando estas peças", // 希望学生们能把这些曲子演下去
    "Quero escrever todas as histórias que ouvi", // 想把听来的故事都写下来
    "Quero ler todos os livros da cidade", // 想读完镇上所有的书
    "Tomara que meu professor goste das historinhas que escrevo", // 希望写的小故事能被先生夸
    "Tomara que publiquem meu primeiro livro", // 希望第一本书能出版
    "Tomara que não recusem este manuscrito", // 希望这次稿子别被退回来
    "Quero escrever um livro que tire o sono dos leitores", // 想写出一本让人读了睡不着的书
    "Tomara que eu termine este livro a tempo", // 希望这部书能按时写完
    "Tomara que os leitores entendam o que eu quero dizer de verdade", // 希望读者能懂我真正想说的话
    "Quero me mudar para algum lugar onde possa escrever em paz", // 想换一个地方安心写作
    "Tomara que os personagens do meu livro ganhem vida", // 希望书里的人物能活起来
    "Quero terminar meu último livro antes de partir", // 想在走之前把最后一本书写完
    "Tomara que as pessoas continuem querendo ler meus livros", // 希望后人还愿意读我的书
    "Quero escrever as memórias da minha vida", // 想把一辈子的经历写成回忆录
    "Quero correr mais rápido que todo mundo", // 想跑得比所有人都快
    "Tomara que eu possa treinar um pouco no campo todos os dias", // 希望每天都能去场上练一会儿
    "Quero chegar ao nível dos campeões", // 想像那些冠军一样厉害
    "Tomara que o treinador me escolha", // 希望能被教练选中
    "Tomara que eu ganhe o campeonato desta vez", // 希望这次比赛能拿冠军
    "Tomara que as lesões me deixem em paz", // 希望伤病别找上我
    "Quero entrar logo para a seleção", // 想早点入选国家队
    "Tomara que meu corpo aguente mais algumas temporadas", // 希望身体能再多撑几个赛季
    "Quero bater meu melhor recorde", // 想打破自己的最好成绩
    "Tomara que todos os meus companheiros de equipe deem o seu melhor", // 希望队友们都能发挥出水平
    "Quero passar o que sei para os jovens", // 想把本事教给年轻人
    "Tomara que eu possa ver mais uma partida da arquibancada", // 希望能回到赛场再看一场比赛
    "Tomara que meu joelho pare de doer", // 希望膝盖别再疼了
    "Quero fazer o papel principal pelo menos uma vez", // 想在台上演一回主角
    "Quero aprender a imitar o jeito de falar de todo mundo", // 想学会模仿每个人说话的样子
    "Tomara que os adultos me levem ao teatro", // 希望大人带我去看戏
    "Tomara que me escolham neste teste", // 希望这次试镜能被选上
    "Quero interpretar alguém totalmente diferente de mim", // 想演一个跟我完全不一样的人
    "Tomara que eu não esqueça nenhuma fala", // 希望台词一句都别忘
    "Tomara que esta peça faça o público rir e chorar", // 希望这部戏能让观众又哭又笑
    "Quero um papel de verdadeiro peso", // 想找一个真正有分量的角色
    "Tomara que não se lembrem de mim por um papel só", // 希望别被人只记住一个角色
    "Tomara que esta apresentação corra bem até o último agradecimento", // 希望这次演出能顺利谢幕
    "Quero voltar a fazer o papel que fiz quando jovem", // 想再演一次年轻时演过的那个角色
    "Tomara que os atores jovens tenham uma vida mais fácil que a minha", // 希望年轻演员能少吃些苦
    "Tomara que o público ainda se lembre de mim", // 希望观众还记得我
    "Quero saber o que há do outro lado do mar", // 想知道海的那边是什么
    "Quero subir a montanha mais alta e olhar ao redor", // 想爬上最高的那座山看看
    "Quero ir para o mar num grande navio", // 想跟着大船出海
    "Tomara que eu consiga o dinheiro e a tripulação para zarpar", // 希望能凑齐出发的钱和人手
    "Quero ir aonde os mapas ainda estão em branco", // 想去地图上还没画出来的地方
    "Tomara que não percamos o rumo nesta viagem", // 希望这一路别迷了方向
    "Tomara que as provisões durem até a próxima parada", // 希望补给能撑到下一个落脚点
    "Tomara que todos da viagem voltem para casa com vida", // 希望同行的人都能活着回去
    "Quero pôr num mapa tudo o que eu vir pelo caminho", // 想把沿路看到的都画进地图里
    "Tomara que desta vez eu chegue mais longe que da última", // 希望这次能比上次走得更远
    "Quero contar aos jovens os caminhos que percorri", // 想把这一生走过的路讲给年轻人听
    "Tomara que quem vier depois chegue mais longe do que eu", // 希望后来的人能走得比我更远
    "Quero partir mais uma vez", // 想再出发一次
    "Quero montar um pequeno negócio para ganhar um dinheirinho", // 想做个小买卖赚点零花钱
    "Quero saber de onde vem tudo o que está nas vitrines", // 想知道街上橱窗里的东西都是从哪儿来的
    "Quero sair para negociar como meu tio", // 想像舅舅那样出门做生意
    "Tomara que eu junte o dinheiro para começar", // 希望能凑到起步的钱
    "Quero encontrar um sócio de confiança", // 想找一个靠得住的合伙人
    "Tomara que eu não perca dinheiro no meu primeiro negócio", // 希望第一笔生意别赔本
    "Tomara que este grande negócio dê certo", // 希望这笔大买卖能谈成
    "Tomara que a empresa sobreviva a este ano", // 希望公司能撑过这一年
    "Tomara que as contas deem lucro", // 希望账面上能见到盈余
    "Quero que todos que trabalham para mim vivam um pouco melhor", // 想让手下的人都过得好一点
    "Tomara que meus filhos saibam manter o negócio", // 希望儿女能把这份产业守住
    "Quero deixar por escrito o que aprendi numa vida inteira de negócios", // 想把一辈子做生意的经验写下来
    "Quero separar um pouco de dinheiro para fundar uma escola", // 想拿出一部分钱来办学堂
    "Quero conhecer o mundo", // 想去外面看看
    "Quem dera meus pais não brigassem tanto", // 希望爹娘别总是吵架
    "Quero me dedicar a algo que me realize de verdade", // 想做一件自己真正想做的事
    "Tomara que eu encontre alguém que me entenda", // 希望能遇到懂我的人
    "Quero sair de casa e abrir meu próprio caminho", // 想离开家出去闯一闯
    "Tomara que minha família não precise mais se preocupar comigo", // 希望家里人不用再为我担心
    "Quero terminar o que tenho em mãos", // 想把手上这件事做完
    "Tomara que o que eu faço ajude os outros", // 希望自己做的事能帮到别人
    "Tomara que as pessoas não esqueçam o que aconteceu naqueles anos", // 希望人们别忘了那些年发生的事
    "Quero rever o lugar onde nasci", // 想回到出生的地方看一看
    "Tomara que meus filhos vivam melhor do que eu", // 希望孩子们过得比我好
    "Quero ficar no cinema e nunca mais sair", // 想一直坐在电影院里不出来
    "Quero filmar alguma coisa com a câmera da família", // 想拿家里的相机拍点东西
    "Quero contar para todo mundo os meus sonhos", // 想把做过的梦讲给所有人听
    "Tomara que eu consiga rodar meu primeiro filme", // 希望能拍出第一部自己的片子
    "Tomara que alguém queira financiar o roteiro", // 希望剧本能找到人投资
    "Quero aprender o ofício num estúdio de cinema de verdade", // 想进一家真正的片场学本事
    "Tomara que as filmagens deste filme terminem a tempo", // 希望这部片子能按时拍完
    "Tomara que todos os atores encontrem seus personagens", // 希望演员们都能找到感觉
    "Quero fazer um filme que diga a verdade", // 想拍一部说真话的电影
    "Tomara que a censura não corte demais", // 希望审片时别被剪掉太多
    "Quero rodar mais um filme que seja realmente meu", // 想再拍一部真正属于自己的电影
    "Tomara que os diretores jovens façam os filmes que eu não consegui fazer", // 希望年轻导演能拍出我拍不出的东西
    "Tomara que as pessoas continuem querendo ver filmes antigos", // 希望老片子还有人愿意看
    "Quero levar para a pintura o que aprendi entalhando madeira", // 想把雕花的手艺用到画上
    "Quero encontrar um manual de pintura para aprender", // 想找一本画谱照着学
    "Tomara que eu consiga viver de pintura", // 希望能靠画画养活自己
  ],
  pats: {
    "lv": "Nv. $1",
    "lvSplash": "Nv. $1",
    "pts": "$1 pts",
    "cards": "$1 {1:0=cartas|one=carta|other=cartas}",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "$1",
    "yearAD": "$1",
    "yearsM": " a. $1 m.",
    "quote": "“$1”",
    "rankOf": "Posição $1 de $2",
    "rankN": "Posição $1",
    "peopleN": "$1 {1:0=pessoas|one=pessoa|other=pessoas}",
    "beyond": "Acima de $1% da humanidade.",
    "tooEarly": "$1: só aparece por volta do ano $2.",
    "bornBC": "Nasceu em $1 a.C.",
    "born": "Nasceu em $1",
    "yearBC": "$1 a.C.",
    "year": "$1",
    "ageY": "$1 {1:0=anos|one=ano|other=anos}",
    "ageYM": "$1 a. $2 m.",
    "ageM": "$1 {1:0=meses|one=mês|other=meses}",
    "yearsMonths": " a. $1 m.",
    "collected": "$1 {1:0=cartas|one=carta|other=cartas} · $2 {2:0=favoritas|one=favorita|other=favoritas}",
    "rankAria": "$1 $2, ver ranking da carta",
    "collectedOf": "$1 de $2 {2:0=cartas|one=carta|other=cartas} · $3 {3:0=favoritas|one=favorita|other=favoritas}",
    "shelfReset": "Renovação da vitrine",
    "goldLv": "Grátis no nível $1",
    "opened": "$1 {1:0=pacotes abertos|one=pacote aberto|other=pacotes abertos}",
    "exporting": "Exportando cartas $1 / $2",
    "reading": "Lendo cartas $1 / $2",
    "checking": "Verificando cartas $1 / $2",
    "progressNow": "Progresso atual: $1 {1:0=cartas|one=carta|other=cartas}, $2 {2:0=pacotes abertos|one=pacote aberto|other=pacotes abertos}, nível $3",
    "progressFile": "Progresso do arquivo: $1 {1:0=cartas|one=carta|other=cartas}, $2 {2:0=pacotes abertos|one=pacote aberto|other=pacotes abertos}, nível $3",
    "g_open": "Abra $1 {1:pacote|pacotes}",
    "g_cards": "Tenha $1 {1:carta|cartas}",
    "g_level": "Chegue ao nível $1",
    "g_tier": "Tenha $1 {1:carta|cartas} $2",
    "g_rainbow": "Reúna as $1 raridades",
    "g_places": "Reúna pessoas de $1 {1:região|regiões}",
    "g_home": "Reúna $1 {1:pessoa|pessoas} de uma mesma região",
    "g_eras": "Reúna $1 {1:pessoa|pessoas} de cada uma das cinco épocas",
    "g_old": "Reúna $1 {1:pessoa nascida|pessoas nascidas} antes de 5000 a.C.",
    "g_now": "Reúna $1 {1:pessoa nascida|pessoas nascidas} depois de 1950",
    "g_roles": "Reúna $1 {1:ocupação diferente|ocupações diferentes}",
    "g_elders": "Reúna $1 {1:pessoa que viveu|pessoas que viveram} mais de 80 anos",
    "g_century": "Reúna $1 {1:pessoa que viveu|pessoas que viveram} mais de 100 anos",
    "g_babies": "Reúna $1 {1:bebê|bebês} com menos de 1 ano",
    "g_talents": "Reúna $1 {1:talento diferente|talentos diferentes}",
    "g_gifted": "Tenha $1 {1:carta|cartas} com 3 ou mais talentos",
    "g_genius": "Tenha $1 {1:talento|talentos} de classe SSR ou superior",
    "g_peak": "Tenha $1 {1:carta|cartas} com um atributo de classe SSR",
    "g_hex": "Tenha $1 {1:carta|cartas} com os seis atributos em 60 ou mais",
    "g_attr": "Tenha $1 {1:carta|cartas} com $2 de classe R",
    "g_kinds": "Abra $1 {1:tipo|tipos} de pacote",
    "g_ten": "Abra $1 {1:pacote|pacotes} de 10 cartas",
    "g_gold": "Abra $1 {1:pacote dourado|pacotes dourados}",
    "g_blue": "Abra $1 {1:pacote|pacotes} do tipo raro",
    "g_twin": "Tire 2 ou mais SR num mesmo pacote $1 {1:vez|vezes}",
    "g_hot": "Tire R ou superior em $1 {1:pacote seguido|pacotes seguidos}",
    "g_dry": "Tire só N em $1 {1:pacote seguido|pacotes seguidos}",
    "g_night": "Abra $1 {1:pacote|pacotes} entre 0h e 5h",
    "g_dawn": "Abra $1 {1:pacote|pacotes} entre 5h e 8h",
    "g_streak": "Abra pacotes $1 {1:dia seguido|dias seguidos}",
    "g_market": "Resgate $1 {1:pacote|pacotes} no Mercado",
    "g_refresh": "Renove a vitrine $1 {1:vez|vezes}",
    "g_past": "Relembre $1 {1:vida passada|vidas passadas}",
    "g_namesake": "Encontre $1 {1:xará|xarás}",
    "g_fav": "Marque $1 {1:carta|cartas} como {1:favorita|favoritas}",
    "g_shares": "Compartilhe cartas $1 {1:vez|vezes}",
    "g_gifts": "Resgate $1 {1:presente|presentes}",
    "g_total": "Ganhe $1 {1:troféu|troféus}",
    "expGain": "$1 XP+$2",
    "pastOf": "Em uma vida passada, $1 foi:",
    "packN": "$1 · $2 {2:carta|cartas}",
    "rarePack": "Pacote raro: $1",
    "pack": "Pacote: $1"
  },
  topOf: "1 em cada {n} em toda a humanidade",
  attrAria: {"text":"{name}, {score} pts{tier}, acima de {percent}% da humanidade, ver ranking","tier":", classe {tier}"},
  wishMap: [
    "Tomara que {0} passe logo e eu possa {1}", // 希望身上的{}早点过去，能{}
    "a tosse/a febre alta/a dor nas costas/a dor de cabeça/o machucado na perna/o aperto no peito/a dor de dente/o resfriado/a malária/a dor de barriga/a brotoeja/a dor nas juntas/a frieira/a falta de ar/a disenteria/a queimadura", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "me sentar ao sol na porta de casa/sair para trabalhar por conta própria/comer uma tigela inteira/abraçar meu filho/conversar com minha família/sair para dar uma volta/dormir em paz/buscar água e lavar o rosto sem ajuda/ir até o rio/trabalhar como sempre/me sentar para comer com todos/dar uma mão em casa/andar sem ninguém me segurar/visitar os velhos amigos/cantar mais algumas canções/me sentar à sombra de uma árvore", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "Tomara que {0} pare de me impedir de {1}", // 希望{}别再耽误我{}
    "dormir direto até o amanhecer/trabalhar/cuidar das crianças/fazer viagens longas/fazer meus afazeres/pegar a estrada com os outros/comemorar as festas/ajudar em casa", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "Tomara que um dia eu acorde com {0} um pouco melhor e possa {1}", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "levantar e dar uns passos/segurar a tigela e comer sem ajuda/sair para trabalhar/dar um abraço apertado na minha família/sentar e conversar um pouco/poupar minha família de preocupações", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "Tomara que, quando {0}, {1} dê para pagar um médico", // 希望{}的时候，{}也够看一次病
    "meu filho tiver febre/meus pais adoecerem/alguém em casa adoecer/os avós passarem mal/for eu quem adoecer/meu filho tiver brotoejas/meu filho se machucar feio numa queda/eu pegar um resfriado no frio/a peste chegar/eu me machucar trabalhando", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "o dinheiro que tenho/a poupança da família/o pouco que guardei/o pagamento deste mês/o que eu ganhar vendendo os grãos/o dinheiro que levo comigo/o dinheiro guardado no fundo do baú/o dinheiro que pedi emprestado", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "Quero achar um médico de confiança para {0}, {1}", // 想给{}找个靠得住的大夫，{}
    "meu pai/minha mãe/meu filho/minha cara-metade/a vovó/o vovô/minha irmãzinha doente/os mais velhos da casa", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "custe o que custar/nem que eu tenha que andar muito/sem ter que sair implorando ajuda/e que ninguém mais nos tire dinheiro com enganação/e que sofra menos/e ter a quem recorrer daqui em diante/que saiba curar de primeira/e o dinheiro eu vou juntando aos poucos", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "Tomara que {0} melhore logo para eu poder {1}", // 希望{}赶紧好，好让我{}
    "a tosse/a febre/a dor de barriga/o joelho ralado/a dor de garganta/a brotoeja/a dor de dente/o tornozelo torcido/essa doença/a conjuntivite", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "sair para brincar/brincar de esconde-esconde com meus amigos/pescar no rio/subir em árvore/correr mais rápido que todo mundo/sair com os adultos/ajudar em casa/ir ver o movimento/comer uma coisa gostosa/parar de tomar esse remédio amargo/dormir bem/pegar frutas no mato", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "Quero {1} com {0} mais uma vez", // 想和{}再{}
    "meus pais/meu amor/as crianças/meus irmãos/minha cara-metade/meus avós/a vovó/meu melhor amigo/a família toda/meu mestre", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "dividir uma refeição/conversar com calma/comemorar uma festa/ver o sol nascer/sair para passear/tomar sol/trabalhar lado a lado/cantar uma canção/passar uma noite ao redor do fogo/ir colher frutas/conversar até meia-noite/voltar à nossa casa antiga/rir até cansar/desabafar/plantar uma árvore/preparar uma refeição", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "Tomara que nada de mal aconteça com {0} e que ainda possamos {1} por muitos anos", // 希望{}一直平安，往后还能{}
    "Tomara que {0} vivam mais do que eu e ainda achem tempo para ficar comigo e {1}", // 愿{}都活得比我久，有空还能和我{}
    "as crianças/meus netos/meus irmãozinhos/meus alunos/os jovens à minha volta/meus filhos/os filhos da minha filha/meus aprendizes/meus sobrinhos", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "Tomara que eu viva mais alguns anos para ver com meus próprios olhos {0}", // 希望自己能多活些年，亲眼看到{}
    "o nascimento do meu neto/o casamento do meu filho/o dia de uma boa colheita/o fim da guerra/meu filho já adulto/o nascimento do meu bisneto/nossa casa nova pronta/a volta do meu filho de terras distantes/o casamento da minha filha/tempos de paz/o próximo ano de fartura/minha neta aprendendo a falar/todos os meus filhos vivendo bem/minha aldeia mudando/a volta de quem viajou/a velha árvore florindo de novo/o casamento do meu neto/a família toda reunida", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "Tomara que eu chegue a uma idade bem avançada e tenha sempre {0} {1}", // 希望自己能活到很老，{}也一直{}
    "minha família/meu amor/meus amigos/meus filhos/minha cara-metade/as pessoas à minha volta", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "por perto/bem/em segurança/ao meu lado/com saúde/entre risos e conversas/sem passar fome/lembrando de mim", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "Tomara que {0} fique sempre do meu lado para {1}", // 希望{}永远在我身边，还能陪我{}
    "a mamãe/o papai/a vovó/o vovô/minha irmã mais velha/meu irmão mais velho", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "brincar comigo/me contar segredos/dormir pertinho de mim/brincar de esconde-esconde comigo/olhar as estrelas comigo/ir ao rio comigo/comer comigo/cantar comigo/andar bem longe comigo/me ver crescer/passar as festas comigo/fazer castelos de areia comigo", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "Tomara que {0} e todos em casa possam comer {1}", // 希望{}，家里每个人都能吃上{}
    "a colheita deste ano seja boa/as chuvas cheguem na hora certa/desta vez a gente cace uma boa presa/não haja desastres nesta estação/o rio volte a ter muitos peixes/o inverno não seja longo demais/quem saiu volte bem carregado/a mata dê muita fruta/as ervas do morro cresçam bem/a vida fique um pouco mais folgada", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "comida quente/um pedaço de carne/até se fartar/peixe assado/fruta doce/sopa quente/uma tigela de mingau/um ovo/pão do grão novo/carne assada", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "Quero guardar {0} para que sobre também para {1}", // 想留一点{}，好让{}也能吃饱
    "um pouco da comida de hoje/um pouco de carne seca/um pedaço do pão que acabou de assar/um pouco de peixe seco/parte das frutas que colhi/o grão que sobrou", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "meus irmãozinhos/meus pais/as crianças/a vovó doente/meu pai, que está longe/meu irmão, que volta tarde/os filhos dos vizinhos/minha irmã grávida/o vovô, que já tem idade/meu amigo que passa fome", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "Tomara que eu encontre {1} antes que {0}", // 希望在{}之前，能找到{}
    "escureça/chova/chegue o inverno/caia a neve/apareçam as feras/esfrie/chegue a ventania/o rio suba/eu não consiga mais andar/as crianças caiam de cansaço", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "uma caverna para me abrigar/um paredão que corte o vento/lenha seca/um lugar para passar a noite/um acampamento com água/um terreno mais alto/peles bem grossas/capim seco para acender o fogo/galhos para um abrigo/os companheiros que perdi pelo caminho/o caminho de volta ao acampamento/uma clareira plana", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "Quero ir ver {0} e voltar para contar tudo para {1}", // 想去看看{}，回来把见到的都讲给{}听
    "o que há além das montanhas/onde o rio termina/o grande mar/a montanha que solta fumaça/a floresta distante/para onde voam os pássaros/onde o sol se põe/o norte gelado/outras tribos/as grandes pradarias", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "as crianças/os anciãos do clã/meus pais/meus irmãozinhos/todo mundo/meus companheiros/quem guarda o acampamento/meu filho/a pessoa que eu amo/a vovó", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "Tomara que {0} não atrase e ainda haja grãos em casa para {1}", // 希望{}赶得上，到了{}家里还有粮
    "a chuva/a colheita de outono/a semeadura/o trigo novo/o arroz precoce/o preparo da terra na primavera/esta chuva/a ceifa/o grão novo/a colheita da próxima estação", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "o inverno/a primavera/os meses de escassez/as grandes nevascas/as festas/o próximo verão/a carestia da primavera/esta época do ano que vem", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "Quero terminar {1} antes que {0}, para guardar mais comida este ano", // 想在{}之前做完{}，今年好多留些口粮
    "chova/escureça/o tempo mude/cheguem as chuvas/o rio suba/chegue o dia de feira/venha o cobrador/fique quente demais/mude a estação/meu pai volte", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "o preparo da terra/a semeadura da primavera/o transplante do arroz/a capina/a rega/a ceifa do trigo/a debulha/a secagem dos grãos/o conserto das taipas/a escavação do canal/a tosquia/a colheita das frutas", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "Quero {0}; assim vou poder {1}", // 想{}，这样就能{}
    "pegar mais encomendas/vender bem o pano que teço/ir trabalhar na cidade/abrir uma vendinha/guardar todo dia as moedas que sobram/criar mais alguns porcos/aprender um ofício/viajar com uma caravana/levar minhas verduras para a feira/carregar fardos no cais/trabalhar de diarista/pescar mais para vender/procurar um trabalho que pague melhor/cobrar o que me devem", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "construir uma casa nova para minha família/mandar as crianças para a escola/comprar remédio para meus pais/pagar minhas dívidas/fazer um casamento como se deve/comprar uma terra só minha/comprar sapatos novos para as crianças/ter carne na festa/parar de depender dos outros/juntar um dote/comprar um boi/consertar o telhado que pinga/fazer roupas novas para os mais velhos/guardar dinheiro para os anos ruins/mandar as crianças aprenderem um ofício/dar de comer à família toda", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "Tomara que a vida fique mais folgada. Se um dia eu conseguir juntar algum dinheiro, a primeira coisa que vou fazer é {0}", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "comprar roupas quentes para meus pais/consertar o telhado/devolver o que devo/comprar doces para as crianças/comprar um boi de arado/pagar uma boa refeição para todo mundo/comprar uma cama nova/fazer um par de sapatos novos para mim/ir ao médico/resgatar o que penhorei/comprar uns móveis decentes/visitar minha terra", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "Quero dominar melhor {0}, até que {1}", // 想把{}练得更熟，做到{}
    "meu ofício/a tecelagem/a ferraria/a carpintaria/a cestaria/a cozinha/a costura/a condução da carroça/as contas/a olaria/a condução do barco/o preparo de bebidas/a alvenaria/o conserto das coisas/o tingimento", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "eu consiga fazer tudo de olhos fechados/meu mestre me aprove/todos venham me procurar/eu faça num dia o trabalho de dois/todos elogiem o que faço/eu possa ter aprendizes/eu não precise refazer nada/eu trabalhe rápido e bem/eu ganhe nome no ofício/eu possa sustentar minha família com isso/ninguém trabalhe com mais capricho do que eu/tudo o que eu fizer mereça ser mostrado", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "Quero {0} com minhas próprias forças; assim {1}", // 想靠自己的力气{}，以后{}
    "construir uma casa/levar para casa meu companheiro ferido/sustentar minha família/caçar uma grande presa/carregar o peso da casa/tirar a pedra grande da porta/construir uma ponte/cavar um poço/cortar lenha para o inverno todo/carregar grãos por cima da montanha", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "não vou precisar implorar a ninguém/minha família vai poder viver tranquila/ninguém vai me menosprezar/as crianças vão ter em quem se apoiar/não vou ter medo de envelhecer/vou aguentar os piores dias/meus pais vão parar de se preocupar/vou poder falar com firmeza/todos vão poder confiar em mim", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "Quero voltar {0} e {1}", // 想回{}，{}
    "à minha velha casa/à aldeia onde cresci/à terra onde nasci/à velha casa à beira do rio/à terra dos meus avós/à minha terra além das montanhas/à minha terra natal/à casa da vovó/à rua onde cresci/ao quintal da minha infância/à aldeia de pescadores à beira-mar/à casa dos meus antepassados/ao vale onde eu morava", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "ver a velha árvore/beber de novo a água do poço de lá/rever os velhos vizinhos que restam/ficar por lá uns bons dias/comer a comida da minha terra/percorrer os caminhos de quando eu era criança/deixar a casa antiga limpa e arrumada/conversar com os amigos de infância/passar uma tarde inteira na porta de casa/dar uma volta por lá/mostrar o caminho aos meus filhos/ouvir de novo o jeito de falar da minha terra", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "Tomara que eu possa voltar mais uma vez {0} e, desta vez, {1}", // 希望还有机会回一趟{}，这次能{}
    "Quero ir {0}, {1}", // 想去{}，{}
    "à foz do grande rio/ao litoral/a algum lugar cheio de gente/a um lugar muito, muito distante/ao outro lado das montanhas/à terra santa de que o povo fala/às terras quentes do sul/à terra de que os outros me falaram/a algum lugar onde neve/àquele lugar das histórias", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "para ver como o povo vive lá/para ampliar os horizontes/para conhecer o mundo/para ver se é mesmo como dizem/para trazer alguma novidade curiosa/quem sabe até para morar lá/nem que seja por um dia só/só para dar uma olhada e voltar/para andar por caminhos que nunca andei/para tentar a sorte enquanto sou jovem", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "Quero aprender {0}; assim um dia vou poder {1}", // 想学会{}，以后就能{}
    "a ler/a escrever cartas/a fazer contas/a tratar doentes/a reconhecer as ervas medicinais/a tecer redes de pesca/a fazer partos/a ler as estrelas/outra língua/a construir barcos/a consertar rodas-d'água/a fazer roupas/o ofício de ferreiro/a andar a cavalo/a construir casas", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "tomar minhas próprias decisões/evitar que me enganem/ensinar isso aos meus filhos/ajudar o povo da aldeia/ganhar a vida com isso/ir a qualquer lugar sem medo/poupar minha família de sofrimento/tentar a sorte mais longe/ganhar o respeito das pessoas/deixar o que sei para quem vier depois/ter alguns aprendizes/me sustentar por conta própria/tirar os outros de apuros/depender menos dos outros", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "Tomara que alguém perceba meu talento para {0}, para que eu possa {1}", // 希望有人看出我{}的本事，好让我{}
    "tecer/cultivar a terra/forjar o ferro/cozinhar/fazer contas/cantar/costurar/trabalhar a madeira/criar animais/reconhecer ervas medicinais/contar histórias/andar a cavalo", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "finalmente ganhar algum respeito/ganhar um pagamento a mais/chegar a mestre/ter voz na aldeia/ser quem as pessoas chamam para ajudar/ter um aprendiz/ganhar um elogio/conseguir um trabalho melhor/encher minha família de orgulho", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Quando {0}, quero viver {1}", // 想在{}以后，过上{}的日子
    "eu tiver criado meus filhos/passarem estes tempos difíceis/esta guerra acabar/o trabalho desta estação terminar/eu não puder mais trabalhar/eu tiver me mudado para um lugar tranquilo/eu tiver cumprido o que devo/este inverno passar/eu tiver passado adiante meu ofício/meus filhos tiverem sua própria família/eu tiver saído deste lugar cheio de confusão/esta tormenta passar", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "em silêncio/sem dar satisfação a ninguém/vendo as flores abrirem e murcharem/sem ninguém me incomodar/com simplicidade/com noites de sono tranquilo/sem me faltar comida nem roupa/com calma/sem pressa/sem medo/olhando as nuvens ao sol/com toda a família por perto", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "Quero crescer logo para {0} e também {1}", // 想快点长大，好{}，也能{}
    "ajudar o papai no trabalho/proteger meus irmãozinhos/sair por conta própria/ir caçar com os adultos/ser forte como meu irmão mais velho/ganhar meu próprio sustento/levantar o machado grande/levar as ovelhas para o morro/ir para o mar com os adultos/ajudar a mamãe nas tarefas/ir para algum lugar bem longe/ter coragem", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "deixar de ouvir que sou criança/deixar o papai e a mamãe felizes/comer o que eu quiser/dormir tarde/tomar minhas próprias decisões/proteger minha família/ensinar coisas aos meus irmãozinhos/conhecer o mundo/fazer muitos amigos/fazer todo mundo me obedecer", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "Quero {1} com {0}, e tomara que eu não precise voltar para casa logo", // 想和{}一起{}，最好不用马上回家
    "meus amigos/os filhos dos vizinhos/meus irmãos mais velhos/meu irmãozinho/minha prima/as crianças da entrada da aldeia/meu melhor amigo/meu primo mais velho", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "brincar na água do rio/caçar libélulas/subir em árvore/brincar de esconde-esconde/fazer bolinhos de barro/subir correndo o morro/catar pedras bonitas/ver as formigas se mudarem/pular corda/imitar o canto dos pássaros/pular nas poças na chuva/colher amoras silvestres", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "Quero aprender direito {0} e depois tentar {1}", // 想把{}学明白，再试着{}
    "a mexer nesta máquina/uma língua estrangeira/contabilidade/o trabalho de eletricista/a consertar bicicletas/fotografia/a usar a máquina de costura/datilografia/a ler plantas/os novos jeitos de plantar/os segredos do comércio/a operar o torno/a mandar telegramas/primeiros socorros", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "arrumar um emprego melhor/abrir uma vendinha/ensinar às crianças de casa/tirar um diploma/ir ganhar a vida numa cidade grande/pegar uns bicos/ajudar os vizinhos/ganhar um pouco mais/consertar as coisas de casa sem chamar ninguém/ter um aprendiz/mudar de ramo/fazer algo grande/aliviar o peso dos meus pais/sair desta cidadezinha", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "Quero ver com meus próprios olhos {0}, e nesse dia vou {1}", // 想亲眼看到{}，到那天我要{}
    "o trem chegando à nossa terra/a luz elétrica em todas as casas/todas as crianças na escola/a ponte nova pronta/os prédios altos da cidade/um avião passando sobre a minha cabeça/o fim dos dias de guerra/meu filho adulto e bem de vida/a água encanada na aldeia/os países do outro lado do mar/meu filho entrando na faculdade/o nascimento de um neto meu", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "levar a família toda/ficar na primeira fila/guardar tudo bem na memória/comemorar como se deve/contar para todo mundo/vestir minha melhor roupa/tirar uma foto de lembrança/chamar os vizinhos para comer/cozinhar algo gostoso para a família/contar a novidade aos meus pais diante do túmulo deles/rir à vontade", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "Enquanto ainda tenho forças, quero {0} e depois {1}", // 趁还有力气，想{}，再{}
    "visitar minha velha casa/consertar a casa de sempre/ensinar meu ofício aos meus netos/visitar minha filha que se casou longe/deixar meu enterro preparado/rever os velhos amigos/atualizar o livro da família/peregrinar a um lugar santo/cultivar mais uma safra de hortaliças/contar aos meus netos como tudo era antes/retribuir os favores que devo/ver o mar uma vez", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "descansar de alma tranquila/passar mais tempo com as crianças/aproveitar umas boas refeições/tomar sol/tirar um peso das costas/conversar com minha cara-metade/esquecer de tudo/conhecer os netos recém-nascidos/deixar em ordem os assuntos da família/dar umas voltas por aí/dormir bem", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{0} {1}", // {}{}
    "Quero/Sonho em/Espero poder/Só quero/Tudo o que eu quero é/Tomara que eu possa/Quem dera eu pudesse", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "baixar esta febre/parar de tossir/dormir uma noite inteira/recuperar as forças/sair logo da cama/andar com mais firmeza/sarar logo esta ferida/me livrar desta dor de cabeça/comer sem passar mal/acalmar esta dor/recuperar o fôlego/voltar a andar direito/me livrar desta doença/ficar de pé de novo/ter forças para trabalhar/vencer esta doença/me recuperar logo/sofrer menos com as dores", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "ter dinheiro para um médico/ter dinheiro para os remédios/ter dinheiro para me tratar/conseguir bons remédios para meus pais/encontrar um médico de confiança/ter quem cuide de mim se eu adoecer/conseguir um bom médico para meu filho/juntar dinheiro para o médico/descansar quando adoecer, em vez de me forçar/morar mais perto de um médico/cuidar bem da minha família doente/ter alguns remédios em casa/descansar uns dias quando adoecer/poupar o doente de sofrimento/ficar ao lado do doente/aprender a cuidar de doentes/parar de me preocupar com o preço dos remédios/levar o doente a um médico da cidade", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "ficar com minha família/envelhecer ao lado do meu amor/manter a família unida/ficar ao lado dos meus pais/ver meus filhos crescerem/envelhecer junto da minha cara-metade/continuar vendo meus amigos/ver minha família todos os dias/ficar sempre junto dos meus/esperar a volta de quem partiu/formar um lar com a pessoa que amo/reunir a família em volta da mesa/reencontrar os parentes que perdemos/me juntar sempre com meus irmãos/passar a vida inteira com minha família/fazer companhia ao meu amor/cuidar deste lar/ver mais uma vez minha família que está longe", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "ver as crianças crescerem com saúde/ver meus pais chegarem aos cem anos/livrar minha família das doenças/manter viva a família toda/proteger os pequenos da casa/livrar as crianças de toda desgraça/dar aos meus pais uma velhice tranquila/fazer a família passar o inverno em segurança/poupar as crianças de sofrimento/não perder nenhum dos meus/proteger minha família desta peste/levar as crianças para um lugar seguro/proteger minha família da guerra/ver voltar são e salvo quem partiu/ver as crianças bem alimentadas e agasalhadas/cuidar de cada um dos meus/poupar os mais velhos de preocupações/ver meus netos crescerem", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "viver muitos e muitos anos/viver até ver a casa cheia de netos/passar dos cem anos/continuar forte na velhice/viver mais vinte anos/viver até ver meus netos crescerem/viver cem anos/chegar a uma idade bem avançada/viver mais que todo mundo/viver até meus cabelos ficarem brancos/ver bem longe no futuro/ver mais algumas primaveras/viver até ver tempos melhores/continuar andando e correndo na velhice/viver até perder todos os dentes/continuar contemplando este mundo/viver até não conseguir mais andar/viver mais alguns anos", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "comer até me fartar/fazer uma refeição quente/comer carne todo dia/parar de passar fome/dar de comer à minha família/sobreviver ao ano de fome/guardar grãos suficientes para o inverno/ter um belo banquete/provar o grão novo/colher mais grãos/ter o que comer/comer um pedaço de bolo doce/ter comida todos os dias/não deixar as crianças passarem fome/encher um pote de grãos/tomar uma tigela de sopa quente/comer um frango assado/ter sempre a panela cheia", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "ter um lugar para ficar/morar num lugar mais quente/achar onde me abrigar da chuva/construir uma casa firme/dormir num lugar seco/ter um lar só meu/sobreviver a este inverno/dormir esta noite perto do fogo/achar um lugar seguro para parar/ter um cobertor grosso/parar de dormir ao relento/consertar o telhado/me mudar para uma casa maior/passar a noite longe das feras/encontrar água limpa/morar mais perto da água/ter um canto protegido do vento/ter a família toda sob o mesmo teto", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "viajar para bem longe/ver coisas que nunca vi/ver o mar/saber o que há além das montanhas/ver como vivem as pessoas em outros lugares/rodar o mundo/vislumbrar o futuro/ver com meus próprios olhos os lugares das lendas/ir para bem longe com todo mundo/subir a montanha mais alta/ver onde o rio termina/ir aonde ninguém foi/conhecer gente diferente/ver o sol nascer no mar/saber o tamanho do céu/sair da terra onde cresci/ver coisas novas/viver uma vida diferente desta", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "ganhar mais dinheiro/guardar um pouco/pagar minhas dívidas/parar de me preocupar com dinheiro/dar um alívio à minha família/ter meu próprio dinheiro/ganhar o suficiente para construir uma casa/tirar um pouco mais pelas minhas coisas/fazer um pequeno negócio/achar um trabalho que pague melhor/mandar dinheiro para casa/fazer uma pequena fortuna/guardar para a velhice/vender minhas coisas a um bom preço/receber o pagamento que me devem/viver com um pouco mais de folga/parar de pedir emprestado/ter algum dinheiro na mão", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "dominar meu trabalho/aperfeiçoar meu ofício/virar referência no meu ofício/trabalhar rápido e bem/fazer as melhores peças/terminar logo meu aprendizado/deixar meu mestre satisfeito/fazer um trabalho caprichado/estar entre os melhores do meu ofício/dominar esta arte/parar de errar no trabalho/aprender um ofício novo/andar com minhas próprias pernas/formar bons aprendizes/ter mãos mais habilidosas/conhecer este ofício a fundo/fazer coisas que as pessoas admirem/ver num relance onde está o defeito", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "ganhar força/fortalecer o corpo/aguentar trabalho pesado/correr mais rápido/enfrentar as feras/proteger minha família/percorrer este caminho todo de uma vez/mover pedras grandes/ter mais força nos braços/trabalhar o dia todo sem me cansar/ter uma força de verdade/me fazer respeitar/carregar dois baldes de água/aguentar mais que todo mundo/subir na árvore mais alta/puxar um arco duro/andar longas distâncias/sustentar esta família", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "voltar para minha terra/ver mais uma vez minha velha casa/rever meus pais/voltar às minhas raízes/voltar aos lugares de sempre/pisar de novo na minha terra/passar uns dias na casa antiga/ver a gente da minha terra/voltar para casa nas festas/pegar o caminho de volta/voltar logo para casa/ouvir o jeito de falar da minha terra/voltar à aldeia onde nasci/terminar meus dias na minha terra/voltar para cuidar dos túmulos dos meus antepassados/comer a comida da minha terra/voltar para perto dos meus/percorrer de novo o caminho de casa", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "aprender a escrever meu nome/aprender a ler e escrever/aprender algo novo/entender melhor o mundo/encontrar um bom mestre/conhecer as ervas medicinais/aprender a contar/entender a fala dos forasteiros/conhecer mais o mundo/aprender a ler o céu/saber como tudo começou/aprender a contar bem uma história/aprender a ler/estudar com um mestre/saber mais/aprender a me orientar/anotar o que sei/entender como o mundo funciona", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "deixar minha família orgulhosa de mim/ganhar o respeito das pessoas/ter a aprovação de todos/fazer meu nome/encher meus pais de orgulho/impressionar a aldeia inteira/ter boa fama/deixar minha marca/ganhar a confiança de todos/conquistar algo grande/andar de cabeça erguida/conquistar as pessoas/chegar a liderar os outros/chegar a ensinar os outros/receber um elogio sincero/mostrar a todos o meu valor/inspirar respeito/honrar meus antepassados", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "ter uns dias de sossego/levar uma vida estável/ficar longe de confusão/ficar um pouco só/parar de me preocupar/viver em paz o tempo que me resta/me afastar do barulho/dormir bem uma noite/morar num lugar afastado/parar de correr de um lado para o outro/levar uma vida simples/ter menos aborrecimentos/viver sem ninguém me incomodar/viver sem pressa/aproveitar um pouco de paz em casa/deixar o trabalho de lado/viver cada dia com gosto/viver sem brigas", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "crescer logo/ficar grande logo/ficar da altura do papai/chegar à idade adulta/tomar minhas próprias decisões/sair logo para ganhar o mundo/ser tão capaz quanto meus irmãos mais velhos/fazer em casa trabalho de gente grande/ganhar meu próprio sustento/proteger meus irmãozinhos/ganhar respeito de gente grande/ir bem longe quando crescer/aprender logo um ofício/me tornar alguém importante/crescer forte e com saúde/deixar de ser o bebê da casa/sair com os adultos/fazer o que os adultos fazem", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "ouvir mais uma história/brincar mais um pouquinho/brincar na água do rio/brincar com meus amigos/subir numa árvore/caçar borboletas/brincar até cansar/correr lá fora o dia inteiro/brincar com todo mundo/ir ver a festa/fazer um boneco de barro bem grande/catar pedras bonitas/brincar com o cachorrinho/me esconder no palheiro/dormir mais tarde/pular nas poças na chuva/ouvir as histórias dos mais velhos/aprender a assobiar", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "esta caçada dê certo/as manadas voltem logo ao vale/os peixes subam o rio/a mata dê muitas castanhas/o fogo continue aceso e forte/os caçadores voltem todos sãos e salvos/a neve derreta um pouco mais cedo/as aves voltem logo", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "carne de cervo assada/raízes assadas/um punhado de castanhas/um pouco de mel silvestre/um pedaço de carne de caça assada/amoras silvestres frescas", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "alcançar o cervo ferido/carregar a caça até o acampamento/atirar minha lança mais longe que todos/espantar os lobos que rondam o acampamento/arrastar uma árvore seca inteira para a fogueira/fazer todos atravessarem o rio cheio/seguir as manadas por dias e noites/guardar o fogo a noite toda sem ajuda", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "Aos vinte e um anos, foi diagnosticado com uma doença do neurônio motor e recebeu dois anos de vida; viveu mais de cinquenta anos além disso.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Ganhou três Copas do Mundo com o Brasil e marcou mais de setecentos gols em partidas oficiais.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "Condenado em 1952 por homossexualidade, aceitou um tratamento hormonal para não ir para a prisão e morreu aos quarenta e um anos.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "Frágil e doente desde criança, passou quase um ano de cama depois de um sarampo e morreu de câncer aos trinta e seis anos.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Frágil a vida toda e atormentado por anos por uma doença pulmonar, morreu em Paris aos trinta e nove anos.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "Media cerca de 1,93 m; quando jovem, rachava lenha e era famoso na região como bom lutador.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "Costumava brincar com a própria aparência, e as caricaturas da época exageravam de bom grado seu rosto comprido e magro.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Plutarco escreveu que seu encanto estava mais na conversa e na postura do que na beleza, que não era incomparável.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "No primeiro debate televisionado, em 1960, sua presença serena diante das câmeras impressionou os telespectadores.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "O pai o abandonou e a mãe morreu quando ele era criança; viveu na pobreza, perdeu cedo a esposa e morreu em Baltimore aos quarenta anos.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "Quero arrumar os vasos rituais como os adultos fazem", // 想像大人那样摆好祭祀用的礼器
    "Quero dominar os ritos e a música que o duque de Zhou estabeleceu", // 想把周公定下的礼乐学通
    "Tomara que algum soberano ponha minhas ideias em prática", // 希望有一位国君肯用我的主张
    "Quero organizar o Livro das Odes e o Livro dos Documentos para meus discípulos", // 想把诗书整理好，留给学生们
    "Quero saber por que o céu é tão alto", // 想知道天为什么这么高
    "Quero ler todos os livros dos arquivos reais", // 想读遍守藏室里的典籍
    "Tomara que as pessoas deste mundo disputem menos as coisas", // 希望世上的人少一些争夺
    "Quero atravessar o desfiladeiro montado no meu boi negro e ir para um lugar tranquilo", // 想骑着青牛出关，去一个清静的地方
    "Quero construir um cata-vento que gire de verdade", // 想做一架能转起来的小风车
    "Quero descobrir do que a luz é feita de verdade", // 想弄明白光到底是由什么组成的
    "Tomara que este livro explique com clareza as leis do movimento", // 希望这本书能把运动的道理讲清楚
    "Quero ir a fundo nos casos de moeda falsa da Casa da Moeda", // 想把铸币厂的假币案查个清楚
    "Quero guardar todos os besouros e pedras que recolhi", // 想把捡来的甲虫和石头都收好
    "Tomara que nesta viagem eu veja animais que ninguém nunca viu", // 希望这次出海能看到没见过的动物
    "Tomara que minha saúde aguente até eu terminar este livro", // 希望身体能撑到把这本书写完
    "Quero ver mais uma vez como as minhocas revolvem a terra", // 想再看看蚯蚓是怎么翻土的
    "Quero aprender a tocar o alaúde do meu pai", // 想学会弹父亲的鲁特琴
    "Quero descobrir por que o lustre sempre balança no mesmo ritmo", // 想弄清吊灯为什么摆得一样快
    "Quero ver direito as montanhas da Lua com o telescópio", // 想用望远镜看清月亮上的山
    "Tomara que as pessoas entendam este Diálogo", // 希望这部《对话》能让人读明白
    "Quero ir ao templo com meu irmão para ouvir os sutras", // 想跟着哥哥去寺里听经
    "Quero ir à Índia em busca das verdadeiras escrituras", // 想去天竺求取真经
    "Tomara que eu consiga traduzir para o chinês todas as escrituras que trouxe", // 希望把带回来的经文都译成汉文
    "Quero terminar de traduzir o Grande Sutra da Perfeição da Sabedoria antes de partir", // 想在走之前把《大般若经》译完
    "Tomara que minha mãe e meus irmãozinhos sobrevivam a este inverno", // 希望母亲和弟弟们能熬过这个冬天
    "Quero reunir de novo o meu povo disperso", // 想把走散的部众重新聚起来
    "Quero que todas as tribos da estepe obedeçam a uma só ordem", // 想让草原上的各部听同一个号令
    "Tomara que meus filhos vivam em paz e não disputem o canato", // 希望儿子们和睦，别为汗位相争
    "Quero sair para caçar a cavalo e me divertir o dia inteiro", // 想骑马打猎，痛痛快快玩一天
    "Quero ser um bom funcionário que dê ao povo uma vida melhor", // 想做一个让百姓过上好日子的好官
    "Tomara que o norte logo fique em paz", // 希望北方早日安定下来
    "Tomara que meus filhos saibam conservar o que construímos", // 希望儿子们能守住这份基业
    "Quero desenhar como os pássaros voam", // 想把鸟飞起来的样子画下来
    "Quero aprender bem o ofício na oficina de Verrocchio", // 想在韦罗基奥的作坊里学好手艺
    "Quero construir uma máquina que faça as pessoas voarem", // 想造出一台能让人飞起来的机器
    "Quero pôr em ordem o que está nos meus cadernos", // 想把笔记本里的东西整理清楚
    "Quero ir à casa do canteiro aprender a lavrar a pedra", // 想去石匠家里学凿石头
    "Quero esculpir um Davi naquele bloco de mármore", // 想把那块大理石雕成大卫
    "Tomara que eu termine logo o teto da Sistina", // 希望西斯廷的天顶画能早点画完
    "Quero acertar o projeto da cúpula de São Pedro", // 想把圣彼得大教堂的穹顶设计好
    "Quero encontrar o graveto verde de que meu irmão falou", // 想找到哥哥说的那根绿色小棒
    "Quero escrever o que vi no campo de batalha", // 想把战场上见到的事写下来
    "Tomara que eu consiga terminar Guerra e paz sem contratempos", // 希望《战争与和平》能顺利写完
    "Quero viver com simplicidade e dividir a terra entre os camponeses", // 想过简朴的日子，把土地分给农民
    "Quero pôr num poema a lua que vejo", // 想把看到的月亮写进诗里
    "Quero sair de Shu com minha espada e ver o mundo que há além", // 想仗剑出蜀，去看看外面的天下
    "Tomara que eu possa realizar minhas ambições na corte", // 希望能在朝中一展抱负
    "Tomara que me perdoem logo e eu possa voltar ao rio", // 希望能早日遇赦，重回江上
    "Quero escrever um poema sobre a fênix", // 想作一首咏凤凰的诗
    "Quero subir ao topo do monte Tai e contemplar a paisagem", // 想登上泰山顶看一看
    "Tomara que todos os letrados pobres do mundo tenham um teto para morar", // 希望天下的寒士都有屋子住
    "Tomara que a guerra acabe logo e eu possa voltar para minha terra", // 希望战乱早点平息，能回到故乡
    "Quero ser um homem íntegro como Fan Pang", // 想像范滂那样做个正直的人
    "Tomara que eu e meu irmão passemos juntos nos exames desta vez", // 希望这次科举能和弟弟一同考中
    "Tomara que minha família também possa viver tranquila em Huangzhou", // 希望家人在黄州也能过得安稳
    "Tomara que um dia eu possa voltar de Hainan para as Planícies Centrais", // 希望有一天能从海南回到中原
    "Quero decorar todos os poemas do escritório do meu pai", // 想把父亲书房里的诗词都背下来
    "Quero catalogar com Mingcheng nossos bronzes e inscrições em pedra", // 想和明诚一起把金石收藏整理好
    "Tomara que eu consiga salvar da guerra aqueles livros e pinturas", // 希望在战乱里保住那些书画
    "Tomara que ainda possamos recuperar os tesouros que perdemos", // 希望那些走散的旧物还能找回来
    "Quero ler mais livros antigos com meu pai", // 想跟着父亲多读些古书
    "Quero percorrer o país inteiro e anotar as velhas histórias que os anciãos contam", // 想走遍天下，把老人们讲的旧事都记下来
    "Quero suportar esta humilhação e terminar minha história", // 想忍下这份屈辱，把史书写完
    "Tomara que este livro fique guardado a salvo nas montanhas e chegue às gerações futuras", // 希望这部书能藏之名山，传给后人
    "Quero subir o morro com meu pai para aprender a reconhecer as ervas", // 想跟着父亲去认山上的草药
    "Tomara que eu passe desta vez no exame provincial", // 希望这次乡试能考中
    "Quero corrigir, um por um, os remédios que os livros antigos descrevem errado", // 想把古书里写错的药一味味改过来
    "Tomara que o Compêndio de Matéria Médica seja impresso logo", // 希望《本草纲目》能早日刻印出来
    "Quero saber quanto caminho meu pai percorreu até Meca", // 想知道父亲去麦加走过的路有多远
    "Tomara que eu conquiste méritos ao lado do príncipe de Yan", // 希望能在燕王身边立下功劳
    "Tomara que a frota tenha desta vez uma viagem segura até o Oceano Ocidental", // 希望船队这次下西洋一路平安
    "Quero navegar mais uma vez pelo Oceano Ocidental e ir ainda mais longe", // 想再下一次西洋，去更远的地方
    "Quero ler os clássicos chineses com meu irmão", // 想和哥哥一起读汉文典籍
    "Quero escrever, capítulo por capítulo, a história que trago dentro de mim", // 想把心里的故事一卷一卷写下来
    "Tomara que na corte parem de dizer que me exibo com minha erudição", // 希望宫里的人别再议论我卖弄学问
    "Quero aprender a ter uma bela caligrafia", // 想学会写一手好字
    "Quero ir para Edo e ganhar a vida escrevendo haikai", // 想到江户去，靠写俳谐过日子
    "Quero caminhar até Ōshū e transformar em versos tudo o que eu vir", // 想一路走到奥州，把见到的都写成句子
    "Quero desenhar tudo o que vejo", // 想把看到的每样东西都画下来
    "Tomara que minha primeira série de gravuras venda", // 希望画的第一套版画能卖出去
    "Quero desenhar cem coisas diferentes para saberem que consigo desenhar tudo", // 想画一百种不同的东西，让人知道我什么都能画
    "Tomara que o céu me dê mais cinco anos para eu me tornar um pintor de verdade", // 希望老天再给我五年，好成为真正的画工
    "Quero saber de cor todas as escrituras que estudei", // 想把学过的经文都背熟
    "Tomara que eu chegue são e salvo a Meca em peregrinação", // 希望能平安走到麦加朝觐
    "Quero ver os países mais distantes do Oriente", // 想去看看东方最远的那些国家
    "Tomara que eu possa ser juiz em paz na minha terra", // 希望在故乡安安稳稳做个法官
    "Quero conseguir mais livros emprestados e lê-los à noite à luz do fogo", // 想借到更多的书，晚上在火光下读
    "Quero estudar Direito sozinho e me tornar advogado", // 想自学法律，当一名律师
    "Tomara que este país não se divida", // 希望这个国家不要分裂
    "Tomara que o Norte e o Sul se reconciliem quando a guerra acabar", // 希望战争结束以后，南北能重新和好
    "Quero cuidar dos doentes da aldeia", // 想照顾村里生病的人
    "Tomara que minha família me deixe estudar enfermagem", // 希望家里人能答应我去学护理
    "Tomara que morram menos soldados feridos no front", // 希望前线的伤兵能少死一些
    "Quero que todos os hospitais sejam limpos e iluminados", // 想让每家医院都干净明亮
    "Quero que minha ama me conte mais uma história antiga", // 想再听奶娘讲一个老故事
    "Tomara que meu exílio acabe logo e eu possa voltar a São Petersburgo", // 希望能早日结束流放，回到彼得堡
    "Quero terminar direito A filha do capitão", // 想好好写完《上尉的女儿》
    "Quero ser pintor como meu pai", // 想像父亲一样当个画家
    "Quero ir a Florença ver as pinturas de Leonardo e Michelangelo", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "Tomara que as obras da basílica que o papa me encomendou avancem sem problemas", // 希望教皇交代的大教堂工程能顺利进行
    "Quero morar para sempre na nossa casa grande de Nanquim", // 想一直住在南京的大宅子里
    "Quero escrever sobre as pessoas e os acontecimentos da minha infância", // 想把小时候那些人和事都记下来
    "Tomara que eu consiga terminar os últimos capítulos de O Sonho do Pavilhão Vermelho", // 希望《石头记》能写完最后几回
    "Quero ler todos os livros de casa, um por um", // 想把屋里的书一本本读完
    "Quero reunir homens sábios para estudarmos juntos", // 想召集有学问的人一起做学问
    "Quero criar uma escrita que o povo simples aprenda com facilidade", // 想造出一套百姓容易学会的文字
    "Tomara que minha mãe não precise trabalhar tanto", // 希望母亲不要太辛苦
    "Quero ir ao Japão estudar ciência militar", // 想去日本学军事
    "Tomara que esta revolução triunfe", // 希望这场革命能成功
    "Tomara que todos os cadetes se tornem bons oficiais", // 希望军校的学生们都能成才
    "Tomara que a Expedição ao Norte termine logo", // 希望北伐能早日结束
    "Tomara que o país se unifique logo e viva em paz", // 希望国家能早日统一安定
    "Tomara que logo vençamos esta guerra", // 希望这场战争早点胜利
    "Quero voltar mais uma vez à minha velha casa em Xikou", // 想再回一趟溪口老家
  ],
  famousWishes: [
    "Quero saber por que o moinho de vento nunca para de girar", // 想知道风车为什么一直转个不停
    "Tomara que eu possa ler em paz todos os livros de Cambridge", // 希望能在剑桥安安静静读完所有的书
    "Quero descobrir por que a Lua não cai", // 想弄明白月亮为什么不会掉下来
    "Tomara que ninguém na Casa da Moeda volte a ousar falsificar moedas", // 希望铸币厂里再也没有人敢造假币
    "Quero descobrir por que a agulha da bússola sempre aponta para o norte", // 想弄清指南针里那根针为什么总指着北边
    "Quero alcançar um raio de luz e ver como ele é", // 想追上一束光，看看它是什么样子
    "Tomara que os físicos levem a sério minhas ideias sobre a luz, o espaço e o tempo", // 希望物理学界能认真看待我关于光和时空的想法
    "Tomara que o mundo pare de usar a ciência para fabricar armas que matam", // 希望世上的人别再用科学去造杀人的武器
    "Quero aprender como os adultos arrumam os vasos para os ritos", // 想学大人们祭祀时摆放礼器的样子
    "Tomara que eu chegue a dominar todos os ritos e a música dos antigos", // 希望能把古时候的礼乐都学明白
    "Tomara que todos que vierem aprender, ricos ou pobres, saiam sabendo mais", // 希望来求学的人不论贫富都能学到东西
    "Tomara que algum soberano governe seu Estado seguindo meus ensinamentos", // 希望有一位国君肯用我的主张治理国家
    "Quero guardar nas minhas caixas todos os besouros do jardim", // 想把院子里所有的甲虫都收进盒子里
    "Tomara que esta volta ao mundo não me deixe enjoado o caminho inteiro", // 希望这趟环球航行别让我晕船晕到底
    "Quero entender por que os tentilhões de Galápagos têm bicos tão diferentes", // 想弄明白加拉帕戈斯的雀鸟嘴巴为什么各不相同
    "Tomara que todos os meus filhos cresçam sãos e salvos", // 希望孩子们都能平平安安长大
    "Quero saber por que as ervas que meu pai dá aos doentes funcionam", // 想知道父亲给病人用的草药为什么管用
    "Tomara que eu aprenda todo o saber do mundo com o melhor dos mestres", // 希望能跟着最好的老师，把世间的学问都学到手
    "Tomara que os alunos do Liceu classifiquem e registrem todas as coisas do mundo", // 希望吕克昂学园的学生们能把世间万物都分门别类记下来
    "Tomara que os atenienses nunca mais tratem a filosofia como trataram Sócrates", // 希望雅典人别再像对待苏格拉底那样对待哲学
    "Quero que meu pai me ensine a esculpir pessoas na pedra", // 想跟着父亲学会把石头雕成人的样子
    "Tomara que eu consiga descobrir o que uma pessoa sabe de verdade", // 希望能问出一个人真正知道些什么
    "Tomara que eu volte da guerra e possa debater de novo na ágora", // 希望打完仗还能回到广场上和人辩论
    "Tomara que os jovens de Atenas continuem se perguntando o que é a justiça", // 希望雅典的年轻人继续追问什么才是正义
    "Quero saber por que o lustre da igreja leva o mesmo tempo em cada balanço", // 想知道教堂里的吊灯为什么来回摆得一样快
    "Tomara que meu pai pare de me obrigar a estudar medicina", // 希望父亲别逼我去学医
    "Quero saber se uma pedra que cai e uma estrela que se move obedecem à mesma lei", // 想弄明白石头落下和星星运行是不是一个道理
    "Tomara que eu termine meu livro sobre o movimento, mesmo em prisão domiciliar", // 希望在软禁中也能把关于运动的书写完
    "Quero vencer na palestra os meninos mais velhos do que eu", // 想在摔跤场上赢过年纪比我大的孩子
    "Tomara que eu chegue ao fundo das coisas perguntando, como fazia Sócrates", // 希望能像苏格拉底那样把道理追问到底
    "Tomara que minha Academia forme pessoas que saibam governar de verdade", // 希望我的学园能培养出真正懂得治理的人
    "Tomara que o tirano de Siracusa ouça uma única palavra sobre a justiça", // 希望叙拉古的君主能听进一句关于正义的话
    "Quero que meu pai me conte mais histórias de Voltaire", // 想听父亲讲更多伏尔泰的故事
    "Tomara que a família de Jenny aceite nosso casamento", // 希望燕妮的家人能答应我们的婚事
    "Tomara que este inverno a gente tenha dinheiro para carvão e pão", // 希望这个冬天家里有钱买煤和面包
    "Tomara que eu termine este livro para que os operários enxerguem com clareza sua situação", // 希望写完这部书，让工人们看清自己的处境
    "Quero saber para que servem os instrumentos de vidro do armário do meu pai", // 想认识父亲柜子里那些玻璃仪器
    "Tomara que eu possa estudar em Paris e um dia fazer ciência de verdade", // 希望能去巴黎读书，将来做真正的科学研究
    "Tomara que se consiga purificar aquela pitada de substância que brilha no galpão", // 希望棚屋里那一点点发光的东西能被提纯出来
    "Tomara que o rádio sirva para curar as pessoas", // 希望镭能用来给人治病
    "Quero saber por que a água sempre corre para baixo", // 想知道水为什么总往低处流
    "Tomara que as tabuinhas de bambu do arquivo sejam conservadas para sempre", // 希望守藏室里的竹简都好好保存下去
    "Tomara que haja no mundo menos cobiça e mais contentamento", // 希望世上少一些争抢，多一些知足
    "Quero atravessar o desfiladeiro montado no meu boi e ver as montanhas do oeste", // 想骑着青牛出关，去看看西边的山
    "Quero construir um cata-vento que gire com o bater de asas dos besouros", // 想做一个靠金龟子拍翅膀转动的小风车
    "Quero construir um motor que gire sem comutador", // 想造出一台不用换向器也能转起来的电动机
    "Tomara que a corrente alternada ilumine uma cidade inteira", // 希望交流电能点亮整座城市
    "Tomara que alguém financie meu sonho de transmitir energia sem fios", // 希望有人肯出钱，让我把无线输电的设想变成真的
    "Quero desenhar na areia o círculo mais redondo", // 想在沙地上画出最圆的圆
    "Tomara que eu possa me corresponder com os sábios de Alexandria", // 希望能去亚历山大城和那里的学者通信
    "Quero saber quanta prata misturaram na coroa de ouro do rei", // 想知道国王的金冠里到底掺了多少银
    "Tomara que os romanos não pisem nas figuras que desenhei no chão", // 希望罗马人别踩坏我画在地上的图形
    "Quero travar uma guerra de bolas de neve com meu irmão e vencer", // 想和哥哥在院子里打一场雪仗并且赢下来
    "Tomara que um dia eu suba no exército por meus próprios méritos", // 希望将来凭自己的本事在军中出人头地
    "Tomara que, depois desta batalha, o Exército da Itália tenha comida e roupa", // 希望这一仗过后，意大利的军队能吃饱穿暖
    "Tomara que eu possa ver meu filho mais uma vez", // 希望能再见儿子一面
    "Quero montar o cavalo mais rápido do meu tio", // 想骑上叔叔那匹最快的马
    "Tomara que eu chegue, passo a passo, ao consulado de Roma", // 希望能在罗马一步步当上执政官
    "Tomara que Roma inteira queira ler meu relato da guerra das Gálias", // 希望高卢的战事写成书后罗马人都愿意读
    "Tomara que o Senado veja que ajo pelo bem de Roma", // 希望元老院能看清我是为了罗马
    "Quero montar o cavalo negro que ninguém consegue domar", // 想把那匹谁都驯不了的黑马骑上
    "Tomara que meu mestre Aristóteles me conte mais histórias de Homero", // 希望亚里士多德老师多讲讲荷马的故事
    "Tomara que o exército que meu pai deixou queira me seguir", // 希望父亲留下的军队愿意跟着我走
    "Tomara que meus soldados marchem comigo mais um pouco rumo ao leste", // 希望将士们再陪我往东走一段路
    "Quero formar meus soldadinhos de brinquedo na maior formação de batalha", // 想把我的玩具士兵排成最大的阵
    "Tomara que cada discurso meu na Câmara dos Comuns convença alguém", // 希望我在下议院的每一次演讲都能说服人
    "Tomara que a pintura afaste um pouco a sombra da minha mente", // 希望画画能让我心里的阴影散开一点
    "Tomara que a Grã-Bretanha e seus aliados consigam manter o mundo livre", // 希望英国和盟友能守住一个自由的世界
    "Quero ir com meu tio-avô César ver um triunfo", // 想跟舅公恺撒一起去看凯旋式
    "Tomara que eu consiga justiça para meu pai adotivo e acabe com as lutas internas de Roma", // 希望能替养父讨回公道，结束罗马的内乱
    "Tomara que Roma nunca mais sofra uma guerra civil", // 希望罗马从此不再有内战
    "Tomara que quem me suceder saiba conservar esta paz", // 希望接班的人能守住这份和平
    "Quero brincar o dia inteiro com meu cachorrinho Dash", // 想和我的小狗达什玩一整天
    "Tomara que eu tenha um quarto só para mim quando for rainha", // 希望当上女王以后能有一间自己的卧室
    "Tomara que Albert esteja sempre ao meu lado", // 希望阿尔伯特能一直陪在我身边
    "Tomara que todos os meus filhos estejam a salvo", // 希望孩子们都能平安
    "Quero aprender latim e francês melhor que meus preceptores", // 想把拉丁文和法文都学得比老师还好
    "Tomara que eu atravesse em segurança os anos do reinado da minha irmã", // 希望能平平安安熬过姐姐在位的这些年
    "Tomara que os ingleses parem de se matar uns aos outros por causa da fé", // 希望英格兰不再因为信仰互相残杀
    "Tomara que nossa frota consiga conter os espanhóis", // 希望舰队能挡住西班牙人
    "Quero consertar o velho barco do lago e fazê-lo navegar", // 想把池塘里那条旧船修好开出去
    "Tomara que eu aprenda a construir navios nos estaleiros holandeses", // 希望在荷兰的船厂里学会造船
    "Tomara que eu consiga erguer neste pântano uma cidade aberta para o mar", // 希望在这片沼泽上建起一座面向大海的城市
    "Tomara que minhas reformas não sejam abandonadas quando eu morrer", // 希望我的改革在我死后不会被丢掉
    "Quero ler todos os livros em alemão e em francês", // 想把德语、法语的书都读一遍
    "Tomara que eu conquiste meu lugar na corte e ninguém mais me menospreze", // 希望能在宫里站稳脚跟，别再被人看不起
    "Tomara que as leis do império possam ser escritas com mais justiça", // 希望帝国的法律能写得更公正
    "Tomara que meu neto saiba carregar este fardo", // 希望孙子能接好这副担子
    "Quero ir caçar com meu pai sem cair do cavalo", // 想跟父亲去打猎，骑在马上不掉下来
    "Tomara que francos e lombardos aceitem igualmente o meu governo", // 希望法兰克人和伦巴第人都服我统治
    "Tomara que eu aprenda a escrever na escola de Aachen", // 希望在亚琛的学校里学会写字
    "Tomara que meus filhos não briguem pela divisão das terras", // 希望儿子们别为了分地互相打起来
    "Quero cavalgar pelos bosques da propriedade até escurecer", // 想在庄园的树林里骑马骑到天黑
    "Tomara que a Prússia tenha a última palavra entre os Estados alemães", // 希望普鲁士在德意志诸邦中说话算数
    "Tomara que os Estados alemães se tornem uma só nação", // 希望德意志的邦国能合成一个国家
    "Tomara que o jovem imperador não ponha a perder a paz que tanto me custou manter", // 希望年轻的皇帝别把我苦心维持的和平弄丢
    "Quero dormir no chão e vestir roupa grosseira como meu mestre", // 想像老师那样睡在地上、穿粗布衣
    "Tomara que eu aprenda bem a filosofia e não seja apenas um príncipe", // 希望能把哲学学好，而不只是当个皇子
    "Tomara que a peste deixe Roma logo", // 希望瘟疫快点离开罗马
    "Tomara que, na minha tenda à beira do Danúbio, eu encontre calma para escrever algumas linhas", // 希望在多瑙河边的营帐里还能静下心写几行字
    "Quero que José me ensine a aplainar uma tábua até deixá-la lisa", // 想跟着约瑟学会刨平一块木板
    "Tomara que eu possa ouvir mais mestres no Templo", // 希望在圣殿里多听几位老师讲经
    "Tomara que os pobres, os doentes e os desprezados encontrem consolo", // 希望穷人、病人和被看不起的人都能得到安慰
    "Tomara que meus discípulos se amem uns aos outros", // 希望门徒们彼此相爱
    "Quero saber por que os pássaros têm que comer os bichinhos que aparecem quando o campo é arado", // 想知道田里被翻出来的小虫为什么要被鸟吃掉
    "Tomara que também vivam bem os que estão fora dos muros do palácio", // 希望宫墙外面的人也都过得好
    "Quero encontrar um caminho para que as pessoas se livrem do sofrimento da velhice, da doença e da morte", // 想找到让人不再受生老病死之苦的道路
    "Tomara que meus discípulos se apoiem no ensinamento e em mais ninguém", // 希望弟子们依法而行，不依赖任何人
    "Quero cantar no coro mais alto que todo mundo", // 想在唱诗班里唱得比谁都响
    "Tomara que eu encontre no mosteiro o caminho para o perdão de Deus", // 希望能在修道院里找到让上帝宽恕我的路
    "Tomara que todo mundo consiga entender estas teses", // 希望大家都能读懂这些论纲
    "Tomara que os camponeses das aldeias possam ler a Bíblia na própria língua", // 希望村里的农夫也能读到自己语言的圣经
    "Quero ir com a mamãe levar comida para os vizinhos", // 想跟着妈妈去给邻居送吃的
    "Tomara que eu possa dedicar a vida inteira a quem precisa de ajuda", // 希望能把一生都献给需要帮助的人
    "Tomara que ninguém morra sozinho nas ruas de Calcutá", // 希望加尔各答街头没有人孤零零地死去
    "Tomara que alguém abrace cada criança abandonada", // 希望每一个被丢下的孩子都有人抱一抱
    "Quero ler todos os livros de guerra do escritório do meu tio", // 想把叔父书房里的兵书都读一遍
    "Tomara que, enquanto cultivo a terra e leio em Longzhong, eu saiba ver para onde vai o reino", // 希望在隆中种田读书，也能看清天下大势
    "Tomara que eu esteja à altura da bondade do senhor que veio três vezes à minha cabana", // 希望不负先生三顾茅庐的情义
    "Tomara que não falte grão para a campanha do norte", // 希望北伐的粮草能接济得上
    "Quero aprender o ofício do meu pai, que faz tendas", // 想学会父亲缝帐篷的手艺
    "Tomara que em cada cidade do caminho haja gente disposta a ouvir", // 希望路上遇到的每座城都有人愿意听
    "Tomara que esta carta chegue sem contratempos a Corinto", // 希望这封信能平平安安送到哥林多
    "Quero que os mercadores me cantem canções da França", // 想听商人们讲法兰西那边的歌
    "Tomara que passem logo meus dias de prisioneiro de guerra", // 希望战俘营里的日子快点过去
    "Tomara que eu saiba tratar os leprosos como irmãos", // 希望能像对待兄弟一样对待麻风病人
    "Quero cantar uma canção para o sol, para a lua e para os pássaros", // 想对着太阳、月亮和鸟儿唱一首歌
    "Quero ler os sutras no templo como meu irmão", // 想像哥哥一样在寺里读经
    "Tomara que eu possa ir à Índia e trazer as verdadeiras escrituras", // 希望能到天竺取回真正的经书
    "Tomara que eu chegue a dominar em Nalanda todos os sutras e tratados", // 希望在那烂陀寺把经论都学通
    "Tomara que eu consiga traduzir para o chinês todos os rolos que trouxe", // 希望把带回来的经卷都译成汉文
    "Quero ir com a mamãe ao templo ouvir os monges cantarem os sutras", // 想跟着母亲去庙里听和尚念经
    "Tomara que eu consiga formar um exército moderno capaz de lutar de verdade", // 希望能练成一支真正能打仗的新式军队
    "Tomara que todos os cadetes de Whampoa se tornem bons oficiais", // 希望黄埔的学生都能成为好军官
    "Tomara que eu volte a ver Xikou antes de morrer", // 希望有生之年还能回到溪口看看
    "Tomara que acabem logo meus dias de refém em Zhao", // 希望在赵国当人质的日子早点结束
    "Tomara que Qin acabe com os outros seis reinos", // 希望秦国能扫平六国
    "Tomara que se unifiquem em todo o reino a bitola das carroças, a escrita e as medidas", // 希望天下的车轨、文字和度量都能统一
    "Tomara que os alquimistas encontrem de verdade o elixir da imortalidade", // 希望方士们真能找到长生不老的仙药
    "Quero que meu pai me ensine a atirar flechas a cavalo", // 想跟父亲学会在马背上射箭
    "Tomara que minha mãe e meus irmãos sobrevivam a este inverno", // 希望母亲和弟弟们熬过这个冬天
    "Tomara que todos os clãs mongóis me aceitem como seu cã", // 希望蒙古各部都愿意奉我为汗
    "Tomara que as tribos da estepe parem de saquear umas às outras", // 希望草原上的部落不再互相劫掠
    "Quero anotar todas as histórias de guerra que os mais velhos da família contam", // 想把家里长辈讲的兵法故事都记下来
    "Tomara que eu consiga fazer o inimigo recuar sem travar batalha", // 希望能不战而让敌人退兵
    "Tomara que o rei de Wu leia com atenção meus treze capítulos", // 希望吴王肯认真读一读我写的十三篇
    "Quero voltar para as montanhas e viver em paz", // 想回到山林里清清静静过日子
    "Quero ler os livros de história do escritório do meu pai", // 想读父亲书房里的史书
    "Tomara que eu possa continuar lendo quando entrar no palácio", // 希望进宫以后还能有读书的机会
    "Tomara que eu volte ao palácio e nunca mais fique à mercê de ninguém", // 希望能回到宫里，再也不任人摆布
    "Tomara que ninguém rejeite meu governo por eu ser mulher", // 希望天下人不因为我是女子就不服
    "Quero que o velho soldado da aldeia me conte sobre os Taiping", // 想听村里的老兵讲太平天国的故事
    "Tomara que eu chegue a dominar o saber do Ocidente", // 希望把西洋的学问学到手
    "Tomara que, além de exercer a medicina, eu possa fazer algo grande pelo meu país", // 希望行医之余能为国家做点大事
    "Tomara que depois da revolução todos vivam bem", // 希望革命以后人人都能过上好日子
    "Quero entender o que ensinam os Anais da Primavera e do Outono", // 想读懂《春秋》里讲的道理
    "Tomara que nós, os três irmãos, vivamos e morramos juntos e nunca nos traiamos", // 希望兄弟三人同生共死，永不相负
    "Tomara que eu consiga defender Jingzhou e não decepcionar a confiança do meu irmão mais velho", // 希望守住荆州，不负大哥所托
    "Quero decorar as escrituras na mesquita de Damasco", // 想在大马士革的清真寺里把经文背熟
    "Tomara que eu consiga unir os muçulmanos do Egito e da Síria", // 希望把埃及和叙利亚的穆斯林团结在一起
    "Tomara que o povo de Jerusalém esteja a salvo, seja qual for a sua fé", // 希望耶路撒冷的百姓不论信什么都能平安
    "Tomara que a trégua com Coração de Leão se mantenha", // 希望和狮心王的这份和约能维持下去
    "Quero sair para caçar a cavalo em vez de ficar em casa com os livros", // 想骑马出去打猎，不想待在家里读书
    "Tomara que eu seja um bom funcionário e os poderosos de Luoyang não ousem burlar a lei", // 希望当个好官，让洛阳的豪强不敢违法
    "Tomara que as colônias agrícolas militares deem de comer ao povo", // 希望屯田能让百姓有饭吃
    "Tomara que eu consiga pôr ordem no norte depois do que houve nos Penhascos Vermelhos", // 希望赤壁之后还能整顿好北方
    "Quero treinar até conseguir puxar um arco de trezentos jin", // 想练到能拉开三百斤的硬弓
    "Tomara que eu esteja à altura das quatro palavras que minha mãe tatuou nas minhas costas", // 希望不负母亲刺在我背上的四个字
    "Tomara que eu consiga chegar direto a Huanglong e trazer de volta os dois imperadores", // 希望能直捣黄龙，迎回二帝
    "Tomara que quem vier depois saiba por que o exército dos Yue lutou", // 希望后人知道岳家军的心意
    "Quero galopar pelas pradarias com a cavalaria do meu pai", // 想跟父亲的骑兵一起去草原上跑马
    "Tomara que eu possa ajudar meu pai a pacificar o reino", // 希望能帮父亲平定天下
    "Tomara que eu saiba ouvir as duras verdades de Wei Zheng", // 希望能听得进魏征那些逆耳的话
    "Tomara que meus filhos nunca se enfrentem como eu e meus irmãos nos enfrentamos", // 希望太子们不要像我们兄弟那样相残
    "Quero competir com meus irmãos para ver qual flecha vai mais longe", // 想和哥哥们比赛谁的箭射得远
    "Tomara que eu governe bem as Planícies Centrais à maneira chinesa", // 希望能用汉人的办法治理好中原
    "Tomara que venham embaixadores de todas as terras quando a nova capital estiver pronta", // 希望大都建成以后各国的使者都来朝见
    "Tomara que meu neto saiba dar continuidade ao que construí", // 希望皇孙能接好这份基业
    "Quero que os pastores me falem das terras além das montanhas", // 想听牧人们讲山那边的故事
    "Tomara que os povos que eu conquistar possam continuar vivendo segundo seus próprios costumes", // 希望被我征服的人也能照自己的习俗过日子
    "Tomara que meu túmulo seja simples e austero", // 希望我的陵墓简单朴素就好
    "Quero me fantasiar de um jeito esquisito e ir à cidade assustar os adultos", // 想穿得怪模怪样到镇上去吓唬大人
    "Tomara que eu entre logo na capital e governe o reino", // 希望能早日进京，号令天下
    "Tomara que o reino se unifique logo e ninguém mais morra de fome à beira da estrada", // 希望天下早日统一，不再有人饿死在路边
    "Quero seguir a trupe de atores ambulantes e ver como eles atuam", // 想跟着巡回剧团去看他们怎么演戏
    "Tomara que eu abra caminho nos teatros de Londres", // 希望能在伦敦的剧院里闯出一条路
    "Tomara que o nome de Hamnet sobreviva nas peças que escrevo", // 希望哈姆内特的名字能留在我写下的戏里
    "Tomara que eu possa viver em paz quando voltar para casa, em Stratford", // 希望回到斯特拉福德以后，能安安静静过日子
    "Quero saber como as asas sustentam um pássaro", // 想知道鸟的翅膀是怎么把它托起来的
    "Tomara que o mestre Verrocchio me deixe pintar o anjo do quadro", // 希望韦罗基奥师傅让我画画里的那个天使
    "Tomara que meus cadernos consigam captar a água, o corpo e as máquinas", // 希望我的笔记本能把水流、人体和机器都画下来
    "Tomara que eu ainda consiga melhorar um pouco o retrato da dama", // 希望那幅女士的画像能再改好一点
    "Tomara que hoje à noite meu pai não me tire da cama de novo para praticar", // 希望父亲今晚别再逼我半夜起来练琴
    "Tomara que eu aprenda bem composição com Haydn em Viena", // 希望到维也纳以后能跟海顿学好作曲
    "Tomara que esse zumbido nos meus ouvidos pare logo", // 希望耳朵里的嗡嗡声快点停下来
    "Tomara que o público sinta a alegria desta sinfonia coral", // 希望听众们能懂这首合唱里的欢乐
    "Quero que a Europa inteira me ouça tocar", // 想让全欧洲的人都听听我弹琴
    "Tomara que eu consiga viver livre em Viena escrevendo música", // 希望能在维也纳靠写曲子过上自由的日子
    "Tomara que o teatro lote na estreia da minha nova ópera", // 希望新歌剧首演时剧场坐满观众
    "Tomara que eu esteja curado quando terminar o Réquiem", // 希望安魂曲写完的时候我的病也好了
    "Quero andar pelos campos o dia inteiro vendo os camponeses trabalharem", // 想在田野里走一整天，看农夫们干活
    "Tomara que eu seja um bom pregador entre os mineiros", // 希望能在矿工们中间当个好传道人
    "Tomara que Theo receba minha carta e saiba que estou pintando", // 希望提奥收到我的信，知道我在画画
    "Tomara que a casa amarela de Arles se encha de amigos pintores", // 希望阿尔勒的黄房子里能住满画家朋友
    "Quero ir para o mar nos navios do porto de Gênova", // 想跟着热那亚港口的船出海
    "Tomara que algum rei financie minha travessia rumo ao oeste", // 希望有位国王肯资助我向西航行
    "Tomara que esta rota para o oeste leve às Índias", // 希望这条西去的航路能通到印度
    "Tomara que a Coroa cumpra o que me prometeu", // 希望国王兑现给我的承诺
    "Quero libertar as figuras que se escondem na pedra", // 想把藏在石头里的人像凿出来
    "Tomara que este bloco de mármore que ninguém queria se transforme em Davi", // 希望这块没人要的大理石能变成大卫
    "Tomara que o túmulo do papa seja concluído um dia segundo o meu projeto", // 希望教皇的陵墓有一天能照我的设计完成
    "Tomara que a cúpula de São Pedro seja concluída mesmo depois que eu me for", // 希望圣彼得大教堂的穹顶在我死后也能建成
    "Quero copiar e aprender cada boa peça que eu ouvir", // 想把听到的每一首好曲子都抄下来学会
    "Tomara que consertem o órgão da igreja para eu poder tocá-lo como ele merece", // 希望教堂的管风琴能修好，让我好好弹一弹
    "Tomara que os meninos da Escola de São Tomás cantem esta cantata afinados", // 希望托马斯学校的孩子们能唱准这首康塔塔
    "Quero escrever poemas como os de Virgílio", // 想写出像维吉尔那样的诗
    "Tomara que um dia eu possa voltar a Florença", // 希望有一天还能回到佛罗伦萨
    "Tomara que eu termine esta Comédia e escreva também o Paraíso", // 希望写完这部喜剧，把天国也写进去
    "Tomara que a voz da mamãe sare e ela possa voltar a cantar no palco", // 希望妈妈的嗓子快点好起来，还能上台唱歌
    "Tomara que a companhia de Karno me leve em turnê pelos Estados Unidos", // 希望卡尔诺剧团带我去美国巡演
    "Tomara que o pequeno vagabundo de bengala faça todo mundo rir", // 希望那个拄拐杖的小流浪汉能逗笑所有人
    "Tomara que eu possa voltar aos Estados Unidos mais uma vez para receber um prêmio", // 希望还能回到美国领一次奖
    "Tomara que meu pai e meu tio me contem sobre o Oriente quando voltarem", // 希望父亲和叔叔从东方回来时给我讲讲那边的事
    "Tomara que um dia eu leve a Veneza as maravilhas do Oriente", // 希望有一天能把东方的见闻带回威尼斯
    "Tomara que eu consiga pôr num livro tudo o que vi no Oriente", // 希望把在东方看到的一切都写成书
    "Tomara que as pessoas parem de dizer que minhas histórias são mentira", // 希望人们别再说我讲的都是胡话
    "Quero encontrar o graveto verde que, segundo meu irmão, guarda o segredo para todos serem felizes", // 想找到哥哥说的那根刻着让人人幸福的秘密的绿棍子
    "Tomara que meus livros ajudem as pessoas a entender como viver", // 希望我写下的书能让人明白该怎样生活
    "Quero deixar a propriedade e viver da forma mais simples", // 想离开庄园，去过最简单的日子
    "Quando crescer, quero pilotar aviões como aqueles pilotos", // 想长大以后像那些飞行员一样开飞机
    "Tomara que um dia eu pilote um caça de verdade", // 希望有一天能开上真正的战斗机
    "Tomara que eu possa continuar voando depois de voltar do espaço", // 希望从太空回来以后还能继续飞
    "Tomara que o treinamento que me espera corra bem", // 希望接下来的训练能顺利完成
    "Tomara que cada etapa deste voo saia conforme o previsto", // 希望这次飞行时，每一步都能按计划做完
    "Tomara que estas contas me mostrem por que os preços mudam", // 希望能从这些账目里看清价格为什么会变
    "Quero entender por que a mesma coisa custa mais num mercado do que em outro", // 想弄清为什么同一种东西在两处市场卖得不一样贵
    "Tomara que quem estudar estas questões depois de mim refaça os cálculos com novas evidências", // 希望后来研究这些问题的人，能用新的证据再算一遍
    "Tomara que quem assumir o posto continue este trabalho", // 希望接手的人能把这项工作接着做下去
    "Quero entender por que as sombras se arrastam pelo chão ao longo do dia", // 想弄明白影子为什么会在一天里慢慢移过去
    "Quero um lugar tranquilo para resolver problemas e fazer minhas anotações", // 想找一个能安静算题和记笔记的地方
    "Tomara que alguém me deixe continuar o trabalho que tenho em mãos", // 希望有人愿意让我继续做手头的研究
    "Tomara que o resultado dê igual quando eu calcular de outro jeito", // 希望换个办法以后，算出来的结果也一样
    "Tomara que eu entenda por que estes dois resultados, que parecem não ter relação, andam juntos", // 希望我能弄清这两条看起来无关的结论为什么能连在一起
    "Tomara que o resultado de hoje possa ser reproduzido mais uma vez", // 希望今天的结果可以再做出来一次
    "Tomara que desta vez eu consiga copiar mais alguns trechos que mereçam ser guardados", // 希望这次能多抄几段想留下来的文字
    "Tomara que alguém leia com paciência estes capítulos que escrevi", // 希望写下来的这些篇章能有人耐心读一读
    "Tomara que eu conheça alguém que me deixe fazer um trabalho de verdade", // 希望能遇到一位愿意让我做实事的人
    "Quero gravar um pouco melhor na memória o trecho que ouvi hoje", // 想把今天听来的那段话再记牢一点
    "Tomara que eu consiga deixar estes passos de dança firmes e leves", // 希望能把这段舞步练得又稳又轻
    "Quero dançar mais uma vez a peça que ensaiei tempos atrás", // 想把以前练过的那段舞再跳一次
    "Quero tirar um pouco mais da forma que ainda se esconde na pedra", // 想把石料里还没露出来的形体再理清一点
    "Tomara que eu descubra onde beber água e descansar no próximo trecho do caminho", // 希望探清下一段陆路上哪里能饮水和歇脚
    "Quero deixar o telégrafo mais rápido e melhor", // 想把电报机改得又快又好
    "Tomara que a luz elétrica chegue a todos os lares", // 希望电灯能走进每一户人家
    "Tomara que as plantas da borracha consigam crescer em solo americano", // 希望橡胶草能在美国的土地上长起来
    "Tomara que não sejam verdade os dois anos que os médicos me deram", // 希望医生说的两年不是真的
    "Tomara que os buracos negros, afinal, emitam um pouco de luz", // 希望黑洞也会慢慢发出一点光
    "Tomara que até os taxistas gostem deste livro sobre o tempo", // 希望这本讲时间的书连出租车司机都爱看
    "Tomara que eu compreenda o sofrimento que meus pacientes não conseguem pôr em palavras", // 希望能弄懂病人那些说不出口的痛苦
    "Tomara que as pessoas leiam a sério este livro sobre os sonhos", // 希望大家能认真读一读这本关于梦的书
    "Tomara que todas as minhas filhas saiam de Viena sãs e salvas", // 希望女儿们都能平安离开维也纳
    "Tomara que o caminho que meus três sonhos me mostraram seja o certo", // 希望那三个梦告诉我的路是对的
    "Tomara que o inverno sueco não me impeça de sair da cama", // 希望瑞典的冬天别让我起不来床
    "Quero descobrir por que os planetas ora andam depressa, ora devagar", // 想弄清行星为什么走得忽快忽慢
    "Tomara que eu veja este livro impresso antes de fechar os olhos", // 希望能在闭眼前看到这本书印出来
    "Tomara que meu passeio da tarde nunca atrase nem um minuto", // 希望每天下午的散步一分钟也别耽误
    "Tomara que esta Crítica não espante os leitores", // 希望读者别被这本批判吓跑
    "Tomara que as nações do mundo firmem um pacto de paz perpétua", // 希望世上的国家能立约永远和平
    "Tomara que eu possa escrever algo meu além de dar aulas em Basileia", // 希望在巴塞尔教书之余还能写点自己的东西
    "Tomara que minha cabeça pare de doer nos meus passeios pelas montanhas", // 希望在山里散步时头不再疼
    "Tomara que eu possa escrever livremente o que penso", // 希望能自由地写下自己想说的话
    "Tomara que a família Calas recupere seu bom nome", // 希望卡拉斯一家能讨回清白
    "Tomara que eu consiga montar uma oficina de relojoaria na minha propriedade em Ferney", // 希望在费尔奈的庄园里能把钟表作坊办起来
    "Tomara que eu possa fazer meus próprios experimentos no laboratório da Royal Institution", // 希望能在皇家研究院的实验室里做自己的实验
    "Quero entender como a eletricidade e o magnetismo estão ligados", // 想弄明白电和磁到底是怎么连在一起的
    "Tomara que eu encontre o micróbio por trás de cada doença contagiosa", // 希望能找出每一种传染病背后的微生物
    "Tomara que todos que forem mordidos por um cão raivoso possam ser salvos", // 希望被疯狗咬伤的人都能得救
    "Quero descobrir por que Marte não se move num círculo perfeito", // 想弄清火星为什么不沿着正圆运行
    "Tomara que as Tábuas Rudolfinas possam ser impressas mesmo em plena guerra", // 希望战火里也能把鲁道夫星表印出来
    "Tomara que o negócio dos espelhos me renda algum dinheiro para começar", // 希望镜子生意能让我攒下一笔本钱
    "Tomara que este jogo de tipos consiga imprimir uma Bíblia inteira", // 希望这套活字能印出一整本圣经
    "Tomara que alguém continue imprimindo livros quando tomarem minha oficina", // 希望印坊被收走以后还能有人接着印书
    "Tomara que eu consiga terminar o que Christopher não viveu para fazer", // 希望能把克里斯托弗没做完的事做完
    "Tomara que eu consiga construir uma máquina capaz de calcular qualquer coisa", // 希望能造出一台什么题都能算的机器
    "Tomara que um dia as máquinas possam pensar como as pessoas", // 希望有一天机器也能像人一样思考
    "Tomara que meus explosivos só sejam usados para abrir estradas nas montanhas", // 希望我造的炸药只用来开山修路
    "Tomara que não se lembrem de mim como o mercador da morte", // 希望后人记住我的不是死亡商人这个名字
    "Quero encontrar um jeito de pintar que ninguém nunca usou", // 想找到一种从来没人用过的画法
    "Tomara que Guernica mostre ao mundo o que foi aquele bombardeio", // 希望格尔尼卡的那幅画让世界看清轰炸的样子
    "Quero pintar todo dia algo diferente do que pintei ontem", // 想每天都画一点和昨天不一样的东西
    "Tomara que a história de Werther não leve os jovens a imitá-lo", // 希望维特的故事别让年轻人去学他
    "Tomara que eu consiga fazer o teatro e o saber florescerem em Weimar", // 希望能在魏玛把剧院和学问都办好
    "Tomara que eu termine a segunda parte do Fausto e a deixe lacrada", // 希望浮士德的第二部能写完再封存起来
    "Tomara que um dia eu consiga sustentar minha família escrevendo", // 希望有一天能靠写书养活一家人
    "Tomara que o cavaleiro louco do rocim magro faça todos os leitores rirem", // 希望那个骑瘦马的疯骑士能逗笑所有读者
    "Tomara que eu nunca mais precise colar rótulos na fábrica de graxa", // 希望不用再回鞋油作坊去贴标签
    "Tomara que este conto de Natal faça os ricos se lembrarem dos pobres", // 希望这本圣诞故事能让富人想起穷人
    "Tomara que minha família em Varsóvia esteja a salvo", // 希望华沙的亲人们都平安
    "Tomara que minha tosse melhore o bastante para eu dar mais um concerto", // 希望咳嗽好一点，还能再开一场音乐会
    "Tomara que os jurados do Salão um dia entendam as cores deste nascer do sol", // 希望沙龙评委有一天能看懂这些日出的颜色
    "Tomara que o lago das ninfeias de Giverny floresça todos os anos", // 希望吉维尼的睡莲池年年开满花
    "Tomara que um dia a Dinamarca inteira leia o que escrevo", // 希望有一天我写的东西能让全丹麦的人都读到
    "Tomara que as crianças não fiquem tristes ao ler a história do patinho feio", // 希望孩子们读到丑小鸭时不再难过
    "Tomara que o rei da Espanha me dê cinco navios", // 希望西班牙国王肯给我五条船
    "Tomara que o oceano do outro lado do estreito esteja calmo", // 希望海峡那边的大洋风平浪静
    "Tomara que eu sobreviva aos trabalhos forçados na Sibéria e possa voltar a escrever", // 希望熬过西伯利亚的苦役，还能再拿起笔
    "Tomara que desta vez eu não perca o adiantamento na mesa de jogo", // 希望这次别再把稿费输在赌桌上
    "Tomara que não derrubem Notre-Dame", // 希望巴黎圣母院别被拆掉
    "Tomara que os livros que escrevo no exílio cheguem à França", // 希望流放中写的这些书能传回法国
    "Tomara que haja menos miseráveis no mundo", // 希望悲惨世界里的人能少一些
    "Tomara que eu conheça no baile alguém com quem conversar sobre livros", // 希望舞会上能遇到一个会聊书的人
    "Tomara que desta vez o editor não me devolva o manuscrito", // 希望出版商这次别再把稿子退回来
    "Tomara que eu me torne escritora quando a guerra acabar", // 希望战争结束以后能当上作家
    "Tomara que minha irmã e eu possamos continuar juntas", // 希望能和姐姐一直待在一起
    "Tomara que o delfim acredite em mim e me deixe romper o cerco de Orléans", // 希望王太子相信我，让我去解奥尔良之围
    "Tomara que eu consiga sair da prisão do inimigo", // 希望能从敌人的牢里出去
    "Tomara que Franklin consiga ficar de pé de novo", // 希望富兰克林还能重新站起来
    "Tomara que os direitos de todas as pessoas sejam escritos numa declaração", // 希望每个人的权利都能写进一份宣言
    "Tomara que os jovens não tenham medo de fazer o que os assusta", // 希望年轻人别怕去做自己害怕的事
    "Tomara que os templos da Acrópole fiquem prontos logo", // 希望雅典卫城上的神庙早日建成
    "Tomara que a peste não leve mais ninguém da minha família", // 希望瘟疫别再夺走我的家人
  ],
  // Roles as a woman's card names them, where the feminine form differs. Left out where the
  // feminine reads as another word: Pedreira (a quarry), Mineira (from Minas Gerais), Carteira (a wallet),
  // Sapateira (a shoe rack), Impressora (a printer), Cocheira (a stable), Hortelã (mint), Canteira, Telheira.
  feminine: {
    "苏丹": "Sultana",
    "农民": "Camponesa",
    "工厂工人": "Operária de fábrica",
    "小摊贩": "Vendedora ambulante",
    "服务员": "Garçonete",
    "销售员": "Vendedora",
    "外卖员": "Entregadora de comida",
    "快递员": "Entregadora",
    "清洁工": "Faxineira",
    "家政工": "Empregada doméstica",
    "厨师": "Cozinheira",
    "教师": "Professora",
    "护士": "Enfermeira",
    "维修工": "Técnica de manutenção",
    "水管工": "Encanadora",
    "理发师": "Cabeleireira",
    "裁缝": "Costureira",
    "渔民": "Pescadora",
    "矿工": "Trabalhadora de mina",
    "会计": "Contadora",
    "程序员": "Programadora",
    "工程师": "Engenheira",
    "医生": "Médica",
    "搬家工人": "Carregadora de mudanças",
    "保险推销员": "Corretora de seguros",
    "药剂师": "Farmacêutica",
    "牧民": "Pastora nômade",
    "售货员": "Vendedora de loja",
    "纺织工": "Operária têxtil",
    "装卸工": "Estivadora",
    "打字员": "Datilógrafa",
    "邮递员": "Funcionária dos correios",
    "铁路工人": "Ferroviária",
    "推销员": "Caixeira-viajante",
    "伐木工": "Lenhadora",
    "焊工": "Soldadora",
    "职员": "Funcionária",
    "木匠": "Carpinteira",
    "佣人": "Criada",
    "洗衣工": "Lavadeira",
    "佃农": "Meeira",
    "码头工": "Trabalhadora portuária",
    "车夫": "Carroceira",
    "人力车夫": "Puxadora de riquixá",
    "采集者": "Coletora",
    "制石人": "Talhadora de pedra",
    "猎手": "Caçadora",
    "采蜜人": "Coletora de mel",
    "火种照看者": "Guardiã do fogo",
    "编篮人": "Cesteira",
    "农人": "Lavradora",
    "陶工": "Oleira",
    "制弓人": "Artesã de arcos",
    "织户": "Tecelã",
    "盐工": "Salineira",
    "赶车人": "Carroceira",
    "农户": "Pequena agricultora",
    "织工": "Tecelã",
    "挑夫": "Carregadora",
    "卖茶人": "Vendedora de chá",
    "船工": "Barqueira",
    "车间工人": "Operária de oficina",
    "果农": "Fruticultora",
    "牧人": "Pastora",
    "香料商贩": "Vendedora de especiarias",
    "挑水人": "Aguadeira",
    "商店店员": "Comerciária",
    "稻农": "Rizicultora",
    "制篮人": "Cesteira",
    "捕鱼人": "Pescadora",
    "染布工": "Tintureira",
    "船匠": "Carpinteira naval",
    "纺纱人": "Fiandeira",
    "卖花人": "Vendedora de flores",
    "赶驼人": "Cameleira",
    "烘饼师": "Padeira de pão achatado",
    "市集商贩": "Mercadora de feira",
    "椰农": "Cultivadora de coco",
    "尼罗河农人": "Lavradora do Nilo",
    "编席工": "Tecelã de esteiras",
    "面包师": "Padeira",
    "泥砖匠": "Adobeira",
    "牧羊人": "Pastora de ovelhas",
    "运粮人": "Carregadora de grãos",
    "耕作者": "Agricultora",
    "橄榄农": "Olivicultora",
    "船员": "Marinheira",
    "羊倌": "Ovelheira",
    "搬运工": "Carregadora",
    "磨坊工": "Moleira",
    "制鞋匠": "Remendona",
    "玉米农": "Cultivadora de milho",
    "梯田农人": "Agricultora de terraços",
    "制绳人": "Cordoeira",
    "技术工": "Operária especializada",
    "樵夫": "Lenhadora",
    "咖啡农": "Cafeicultora",
    "织毯工": "Tecelã de tapetes",
    "铜匠": "Caldeireira",
    "农奴": "Serva",
    "皮匠": "Curtidora",
    "葡萄农": "Viticultora",
    "甘蔗工": "Cortadora de cana",
    "船夫": "Barqueira",
    "编席人": "Esteireira",
    "独木舟匠": "Construtora de canoas",
    "雇工": "Trabalhadora braçal",
    "象夫": "Condutora de elefantes",
    "接骨人": "Consertadora de ossos",
    "放羊人": "Pastora de cabras",
    "砖瓦匠": "Oleira de tijolos",
    "屠夫": "Açougueira",
    "烧炭工": "Carvoeira",
    "守夜人": "Vigia noturna",
    "水手": "Marinheira",
    "小店店主": "Dona de mercearia",
    "公务员": "Servidora pública",
    "医师": "Médica",
    "研究人员": "Pesquisadora",
    "律师": "Advogada",
    "编辑": "Editora",
    "网络创作者": "Criadora de conteúdo",
    "音乐人": "Musicista",
    "演员": "Atriz",
    "掌柜": "Dona de loja",
    "医者": "Curandeira",
    "说书人": "Contadora de histórias",
    "学者": "Erudita",
    "手艺人": "Artesã",
    "行商": "Mercadora ambulante",
    "足球运动员": "Jogadora de futebol",
    "篮球运动员": "Jogadora de basquete",
    "拳击手": "Boxeadora",
    "教练": "Treinadora",
    "电竞选手": "Jogadora de e-sports",
    "算法工程师": "Engenheira de algoritmos",
    "安全工程师": "Engenheira de segurança",
    "运维工程师": "Engenheira de operações",
    "芯片工程师": "Engenheira de chips",
    "电子工程师": "Engenheira eletrônica",
    "歌手": "Cantora",
    "画家": "Pintora",
    "插画师": "Ilustradora",
    "作家": "Escritora",
    "诗人": "Poetisa",
    "导演": "Diretora",
    "摄影师": "Fotógrafa",
    // The titles of women in history, which the same card line shows in the role's place.
    "哲学家": "Filósofa",
    "皇帝": "Imperatriz",
    "宗教领袖": "Líder religiosa",
    "书信作家": "Epistológrafa",
    "数学家": "Matemática",
    "大公": "Arquiduquesa",
    "天文学家": "Astrônoma",
    "吉伦特派领袖": "Líder girondina",
    "监狱改革家": "Reformadora prisional",
    "古生物学家": "Paleontóloga",
    "首位圣人": "Primeira santa",
    "革命家": "Revolucionária",
    "童书作家": "Autora de livros infantis",
    "物理学家": "Física",
    "苏联教育家": "Pedagoga soviética",
    "核物理学家": "Física nuclear",
    "劳工部长": "Secretária do Trabalho",
    "驻联合国代表": "Embaixadora nas Nações Unidas",
    "总理": "Primeira-ministra",
    "首相": "Primeira-ministra",
    "建筑学家": "Teórica da arquitetura",
    "卫生部长": "Ministra da Saúde",
    "政治哲学家": "Filósofa política",
    "海洋生物学家": "Bióloga marinha",
    "存在主义哲学家": "Filósofa existencialista",
    "神经生物学家": "Neurobióloga",
    "人道主义者": "Humanitária",
    "化学家": "Química",
    "实验物理学家": "Física experimental",
    "最高法院大法官": "Juíza da Suprema Corte",
    "建筑师": "Arquiteta",
  },
  // Keys that mean something else where they show: a card's role, a talent's name.
  contexts: {
    "role": {
        "苏丹": "Sultão"
    },
    "talent": {
        "导演": "Direção de cena",
        "会计": "Contabilidade"
    }
  },
  layers: {
    legendPacks: [
      "Pacote dourado de lendas", // 黄金名人包
      "Pacote de lendas da Europa", // 欧洲名人包
      "Pacote de lendas da Ásia", // 亚洲名人包
      "Pacote de lendas da América", // 美洲名人包
      "Pacote de lendas", // 名人包
    ],
    aboutLabels: [
      "Sobre", // 关于
      "Política de privacidade", // 隐私政策
      "Contato", // 联系
    ],
    home: [
      "Início", // 主页
    ],
    batch: [
      "Abrir todos os pacotes básicos", // 基础包连抽
    ],
    investor: [
      "Colecionador", // 收藏家
      "Quero dar nome a cada rosto da caixa de fotos antigas do sótão", //
      "Tomara que eu consiga imprimir com minhas próprias mãos cartas que todo mundo queira colecionar", //
      "Tomara que ninguém que já viveu seja esquecido", //
    ],
    court: [
      "Tomara que Sua Majestade se recupere logo e possamos nos sentar para comer em paz, em família.", //
      "Concubina do palácio", //
      "Monja budista", //
      "Consorte Zhaoyi", //
      "Imperatriz consorte", //
      "Imperatriz-viúva", //
    ],
    languageLoad: [
      "Não foi possível carregar este idioma. O jogo continua no idioma atual.", // 这种语言暂时无法载入，仍使用当前语言。
    ],
  },
  dates: {
    "firstDay": "1º",
    "months": [
        "janeiro",
        "fevereiro",
        "março",
        "abril",
        "maio",
        "junho",
        "julho",
        "agosto",
        "setembro",
        "outubro",
        "novembro",
        "dezembro"
    ],
    "bornDBC": "Nasceu em {day} de {month} de {year} a.C.",
    "bornD": "Nasceu em {day} de {month} de {year}",
    "bornMBC": "Nasceu em {month} de {year} a.C.",
    "bornM": "Nasceu em {month} de {year}"
  },
};

// The common given and family names of each name language of the namesake
// pack, written as they fold for comparison: lower-case letters a to z, one
// space between names, in alphabetical order, diacritics and apostrophes
// dropped (Müller is muller, Nguyễn nguyen, Gonçalves goncalves, Wiśniewski
// wisniewski). A name of several languages (maria, ali, santos, ...) stands in
// each of their lists. The name classifier builds its token table from these
// lists in this order; changing a list changes which cultures a typed name finds.
//
// Authored data: every name is a real, common name of its language.

export const languageNameLists = {
  // English: names of Britain, Ireland, North America and Australia.
  en:
    "adams alexander alice allen amanda amelia amy anderson andrew angela anna anthony ashley bailey " +
    "baker barbara benjamin bennett betty brian brooks brown campbell carol carter charles charlie " +
    "charlotte christine christopher clark collins cook cooper cox daniel david davis donald donna " +
    "dorothy edward edwards elizabeth emily emma eric evans evelyn foster frank gary george grace gray " +
    "green hall harris harry helen henry hill howard hughes jack jackson jacob james janet jason jennifer " +
    "jessica john johnson jonathan jones joseph joshua karen katherine kathleen kelly kenneth kevin king " +
    "laura lewis linda lisa lucy margaret mark martin mary matthew melissa michael michelle miller " +
    "mitchell moore morgan morris murphy nancy nelson nicholas nicole oliver olivia parker patricia " +
    "patrick paul peter phillips price rachel rebecca reed richard richardson robert roberts robinson " +
    "rogers ryan samantha samuel sandra sarah scott smith sophie stephanie steven stewart susan taylor " +
    "thomas thompson timothy turner walker ward watson white william williams wilson wood wright young",
  // Spanish: names of Spain and Latin America, a few Basque and Catalan given names among them.
  es:
    "adrian aguilar agustin ainhoa alberto alejandro alicia alonso alvarez alvaro amparo ana andres angel " +
    "antonia antonio begona blanco cabrera calvo campos cano carlos carmen castillo castro catalina cesar " +
    "concepcion consuelo cortes cristina cruz delgado diaz diego dolores domingo dominguez elena emilio " +
    "encarnacion enrique esperanza fernandez fernando flores francisco fuentes gallego garcia garrido gil " +
    "gloria gomez gonzalez gonzalo gregorio guadalupe guerrero gutierrez hector hernandez herrera " +
    "iglesias ignacio iker inmaculada isabel javier jesus jimena jimenez joaquin jorge jose josefa juan " +
    "julio leon lopez lorena lozano lucia luis manuel maria marin marisol marquez marta martinez mateo " +
    "medina mendez mendoza mercedes miguel milagros molina montserrat morales moreno munoz navarro noelia " +
    "nunez nuria ortega ortiz oscar pablo paula pedro pena perez pilar prieto rafael ramirez ramon ramos " +
    "raul remedios reyes ricardo rocio rodriguez romero ruben rubio ruiz salvador sanchez santiago santos " +
    "sanz serrano sofia soledad suarez torres unai valeria vazquez vega vicente vidal yolanda",
  // Portuguese: names of Brazil and Portugal.
  pt:
    "adriana aline almeida alves amanda ana andrade antonio araujo arthur barbosa beatriz bernardo bruna " +
    "bruno camila cardoso carlos carvalho cavalcanti conceicao costa cristiano daniel davi dias eduardo " +
    "felipe fernanda fernandes ferreira francisca francisco freitas gabriel gabriela gomes goncalves " +
    "guilherme gustavo heitor helena joao jose julia juliana larissa leonardo leticia lima lopes lucas " +
    "luciana luiz machado marcelo marcia marcos maria mariana marques martins matheus mendes miguel " +
    "moreira nascimento nunes oliveira patricia paulo pedro pereira priscila rafael ramos raquel renato " +
    "ribeiro rocha rodrigo rodrigues santos silva soares souza teixeira thiago vanessa vieira",
  // French.
  fr:
    "alain alice andre antoine arthur aurelie bernadette bernard bertrand blanc bonnet camille catherine " +
    "celine chevalier chloe christine christophe claire clement daniel david dominique dubois dumont " +
    "dupont durand emma eric faure fontaine fournier francois francoise frederic gabriel garnier gauthier " +
    "gerard girard guerin guillaume hugo ines isabelle jade jean jules julie julien juliette lambert " +
    "laurent lea lefebvre lefevre legrand leo leroy louis louise luc manon marie martin mathieu maxime " +
    "mercier michel monique moreau morel nathalie nathan nicolas olivier pascal patrick perrin philippe " +
    "pierre raphael robin rousseau roussel roux sandrine sebastien simon sophie stephane sylvie theo " +
    "thomas valerie vincent yvonne",
  // Italian.
  it:
    "aldo alessandro alessia alice andrea angelo anna annamaria antonio aurora barbieri beatrice " +
    "benedetta bianchi bruno carlo carmela caruso chiara claudio colombo conti coppola costa daniele " +
    "davide domenico elena emanuele enrico esposito ettore fabio federica federico ferrara ferrari " +
    "fiorella fontana francesca francesco franco gabriele galli gallo gentile giacomo ginevra giordano " +
    "giorgia giorgio giovanna giovanni giulia giuseppe giuseppina greco leonardo leone lombardi lombardo " +
    "longo lorenzo luca lucia luciano lucrezia ludovica luigi mancini marchetti marco maria mariani " +
    "marino mario martina martinelli martini massimo matteo michele moretti nicola paola paolo pietro " +
    "riccardo ricci rinaldi rizzo roberto rocco romano rosa rossella rossi russo salvatore santoro serena " +
    "sergio silvia sofia stefano tommaso umberto valentina vincenzo vitale vittoria",
  // German, with Dutch, Polish, Scandinavian, Czech and Hungarian names and a few Romanian and Finnish ones.
  de:
    "agnieszka anders andersson andreas andrzej anna astrid bakker bauer baumann beck becker berger bernd " +
    "birgit bjorn bohm bos bram braun brigitte brouwer cerny christian claudia daan dekker dieter " +
    "dijkstra dvorak elias emma erik erika eriksson ernst ewa felix ferenc finn fischer florian franz " +
    "friedrich fritz fuchs gabor gerhard gertrud greta gunter hahn hannah hans hansen hartmann heike " +
    "heinrich heinz helga helmut henk henrik herrmann hoffmann horst horvath huber ingrid ionescu istvan " +
    "jan jansen jensen jiri joanna johanna johansson jonas jorg josef jung jurgen kaiser kaminski karin " +
    "karl karlsson katarzyna katrin kees keller klaus klein koch kohler konig korhonen kovacs kowalczyk " +
    "kowalski kraus krause kruger krzysztof lang lange lars larsson laszlo lehmann lena leonie " +
    "lewandowski linnea lorenz ludwig lukas magdalena magnus maier malgorzata manfred marcin markus mats " +
    "matthias maximilian mazur meyer mia michael moller molnar monika moritz mulder muller nagy neumann " +
    "nielsen nils nilsson novak novotny nowak olsen olsson otto paul pawel pedersen peter petr petra " +
    "philipp pieter piotr popescu prochazka ralf renate richter roth sabine sanne schafer schmidt schmitt " +
    "schneider scholz schroder schulz schulze schumacher schuster schwarz sebastian sigrid smit stefan " +
    "stefanie susanne sven svoboda szabo tereza thomas tobias tomasz toth ursula uwe van varga virtanen " +
    "visser vogel vos wagner walter weber weiss werner wilhelm willem winkler winter wisniewski wojcik " +
    "wolf wolfgang wozniak zielinski zimmermann zofia zoltan",
  // Russian, in the usual English transliteration, with the commonest female family names and a few Ukrainian names.
  ru:
    "abramov afanasyev akimov aleksandr aleksandrov alekseev aleksey alina alla anastasia anatoly andreev " +
    "andrey anna anton antonov arina arkady artem baranov belov belyaev bogdanov bondarenko boris borisov " +
    "bykov chernov danilov daria davydov demidov denis denisov dmitriev dmitry efimov egor egorov " +
    "ekaterina elena evgeny fedorov filippov fomin frolov fyodor galina gavrilov gennady gerasimov gleb " +
    "golubev goncharov gorbunov grigory grigoryev grishin gromov gusev ignatov igor ilya ilyin irina ivan " +
    "ivanov ivanova kalashnikov kalinin karpov kazakov kirill kirillov kiselev klimov komarov konstantin " +
    "korolev kotov kovalenko kovalev kozlov krasnov kravchenko kristina krylov kseniya kulikov kuzmin " +
    "kuznetsov kuznetsova larisa lazarev lebedev leonid leonov levin lyubov lyudmila makarov maksimov " +
    "margarita maria marina markov martynov maslov matveev matvey maxim medvedev melnikov melnyk mikhail " +
    "mikhaylov mironov morozov morozova nadezhda natalya nazarov nekrasov nesterov nikita nikitin " +
    "nikolaev nikolay nina novikov novikova oksana oleg olga orlov osipov panov pavel pavlov pavlova " +
    "petrov petrova polina polyakov popov popova prokhorov pyotr roman romanov rumyantsev ruslan rybakov " +
    "semyon semyonov sergeev sergey shevchenko sidorov simonov smirnov smirnova sobolev sofia sokolov " +
    "sokolova solovyov sorokin stanislav stepan stepanov svetlana tamara tarasov tatyana tikhonov " +
    "timofeev timur titov tkachenko trofimov ushakov vadim valentina valery vasily vasilyev vera veronika " +
    "viktor viktoriya vinogradov vitaly vladimir vlasov volkov volkova vorobyov voronin voronov " +
    "vyacheslav yakovlev yaroslav yulia yuri zakharov zaytsev zhukov zoya",
  // Turkish.
  tr:
    "abdullah acar ahmet aksoy aktas ali arda arslan aslan avci aydin ayse azra baran berk bozkurt bulut " +
    "burak cakir can celik cem cetin defne demir deniz derya dogan ebru efe ela elif emine emir emre " +
    "erdogan eren esra fatih fatma gamze gul guler gunes hakan halil hasan hatice hulya huseyin ibrahim " +
    "isik ismail kaplan kara kaya kemal kerem keskin kilic koc korkmaz kurt mahmut mehmet merve meryem " +
    "murat mustafa omer osman ozcan ozdemir ozkan ozlem ozturk polat ramazan recep sahin sari serkan " +
    "sibel simsek suleyman sultan tekin tugba turan unal yalcin yasemin yavuz yigit yildirim yildiz " +
    "yilmaz yuksel yusuf zeynep",
  // Vietnamese, without tone marks; van and thi are the common middle names.
  vi:
    "anh binh bui cuong dang dinh do duc dung duong hai hieu ho hoa hoang hung huong huynh khanh lan le " +
    "linh long ly mai minh nam ngo ngoc nguyen pham phan phuong quang thanh thao thi thu tran trang trinh " +
    "truong tuan van vo vu",
  // Thai, in the usual Roman spelling.
  th:
    "anan arthit boonmee chaiwat chaiyaporn kaewmanee kanokwan kanya kittisak malee nattapong niran " +
    "nittaya pim ploy pranee prasert rattana rattanakorn saetang sakchai siriporn sirisuk sombat somboon " +
    "somchai somporn somsak somsri srisuk sukprasert sunee supaporn surachai thanawat thongdee wanida " +
    "wichai wongsawat",
  // Filipino; dela as in dela Cruz.
  tl:
    "aquino arnel bautista cruz danilo dela dimaculangan dizon evangelista garcia jocelyn jose juan " +
    "lacson lorna manalo maria maricel marites mendoza mercado ocampo pangilinan ramos reyes rivera rodel " +
    "rogelio rolando rommel ronaldo rosario santos soriano tolentino villanueva",
  // Indonesian (many people carry only given names).
  id:
    "agus ahmad andi anggraini ayu bambang budi dewi dian dwi eko fajar fitri gunawan halim hartono " +
    "hendra hidayat indah joko kartika kurniawan lestari muhammad nugroho nur pratama purnama putri " +
    "rahmat rina rizky rudi santoso saputra sari setiawan siti sri susanto wahyu wijaya wulan",
  // Korean, in the usual Roman spelling.
  ko:
    "ahn bae baek chaewon cho choi dongwook doyun eunji eunjung ha hajun han hana hayoon heo hong hwang " +
    "hyejin hyunwoo jaehyun jang jeon jieun jiho jihoon jin jisoo jiwoo jiyoung jun jung junseo kang kim " +
    "ko kwon lee lim mijin minji minjun minseo moon nam noh oh park seo seoa seojun seoyeon seoyun " +
    "seungho shin siwoo son song soyeon sujin sungmin yang yejun yoo yoon younghee youngho yuna",
  // Japanese, in Hepburn spelling without long-vowel marks.
  ja:
    "abe akari akira aoi aoki ayaka chika daiki daisuke emi endo fujii fujita fukuda goto hana harada " +
    "haruka haruto hasegawa hashimoto hayashi himari hina hinata hiroshi ikeda inoue ishii ishikawa ito " +
    "jun kaito kaori kato kazuki keiko kenji kenta kimura kobayashi koji kondo kumiko maeda mai makoto " +
    "matsuda matsumoto mayu megumi minato mio misaki miura mori murakami nakagawa nakamura nakano nanami " +
    "naoki naomi nishimura ogawa okada okamoto ota ren riku rin ryo ryota sakamoto sakura sasaki sato " +
    "satoshi shimizu shota shun sota suzuki takahashi takashi takeshi takeuchi tanaka tomoko watanabe " +
    "yamada yamaguchi yamamoto yamashita yamazaki yoko yoshida yui yuki yumiko yuna yuto",
  // Chinese, in pinyin without tones.
  zh:
    "bai cai cao chao chen cheng cui deng ding dong du fan fang feng gang gao guo hai han haoran he hong " +
    "hu hua huang hui jiang jianguo jianhua jie jin jing jun kong lan lei li liang liao lin ling liu long " +
    "lu luo ma mei meng min ming na pan peng ping qian qin qiu ren shen shi song su sun tan tang tao tian " +
    "wang wei wen wu xia xiao xiaoming xie xin xinyi xiong xu yan yang yao ye yi yiming ying yong yu yuan " +
    "yuxuan zeng zhang zhao zheng zhiqiang zhong zhou zhu zihan ziyi zou",
  // Arabic.
  ar:
    "abbas abdullah abdulrahman adel ahmed aisha ali amal amina amr anas bilal darwish dina fadi fahd " +
    "faisal fatima ghada haddad hadi hala halabi hamad hamdan hamza hanan hassan huda hussein ibrahim " +
    "jamal jamila karim khadija khaled khoury layla lina mahmoud majid mansour maryam masri mohammed mona " +
    "mustafa nabil nada najjar nasser nour omar rami rania rashid reem said saleh salem salma sami samir " +
    "samira shami suad sultan tamimi tariq walid yasmin youssef zainab ziad",
  // Persian.
  fa:
    "abbas ahmad ahmadi ali amir arash azadeh babak behnam dariush davood farhad fatemeh hamid hassan " +
    "hossein hosseini javad karimi kaveh kourosh leila mahmoud mahsa majid maryam mehdi mina mohammad " +
    "mohammadi moradi morteza mostafa narges nasrin neda omid parisa parviz rahimi reza rezaei roya saeed " +
    "sara shirin zahra",
  // Indian: Hindi and other languages of India.
  hi:
    "aarav aditi aditya agarwal ajay amit ananya anil anita anjali arjun asha ashok banerjee bhatt bose " +
    "chatterjee chauhan das deepak desai dinesh divya ganesh geeta ghosh gopal gupta iyer jain joshi " +
    "kapoor karan kavita kavya krishna kumar lakshmi mahesh manish manoj meena mehta mishra mohan " +
    "mukherjee naidu nair neha nisha nitin pandey patel pillai pooja prakash preeti priya radha rahul " +
    "rajesh rajiv rakesh ramesh rao ravi reddy rekha rohit sachin sanjay shah shalini sharma shreya singh " +
    "sita sneha suman sunil sunita suresh swati tiwari varun verma vijay vikram vishal vivaan yadav",
  // Urdu and the Muslim names of Pakistan and North India.
  ur:
    "abbasi adnan ahmed ali amna ansari asad awan ayesha baig bilal butt chaudhry faisal fatima hamza " +
    "hashmi hassan hina hussain imran irfan javed kamran khan malik maryam mirza muhammad nadia naveed " +
    "qureshi rabia rana raza saima sana shah shahid sheikh siddiqui tariq usman waseem zain zainab",
  // East African: Swahili, Kenyan (Kikuyu, Luo, Kalenjin), Ugandan, Ethiopian and Somali.
  ea:
    "abdi abebe achieng akinyi alemu almaz amani amina asha atieno babirye bakari baraka bekele chebet " +
    "dawit farah girma haile halima hamisi hassan juma kamau kariuki kebede kimani kipchoge kiprono " +
    "kiptoo maina meron mesfin mugisha muthoni mwajuma mwangi nakato neema njeri njoroge ochieng odhiambo " +
    "okello omari omondi onyango otieno rashidi rehema salim selam tadesse tesfaye tigist wambui wanjiku " +
    "wanjiru warsame yohannes zawadi",
  // West African: Yoruba, Igbo, Hausa, Akan, Wolof and Mande.
  wa:
    "abena abubakar adebayo adeyemi adwoa akua aliyu ama aminata asante ayodele babatunde bello boateng " +
    "bola camara chiamaka chinedu chioma chukwuemeka coulibaly diallo diop emeka eze fall fatoumata femi " +
    "folake funmilayo garba hauwa ibrahima ifeoma keita kemi kofi kojo kwabena kwaku kwame lawal mamadou " +
    "mensah musa ndiaye ngozi nnamdi nwosu obinna okafor okeke oluwaseun osei owusu sani segun toure " +
    "traore tunde usman yaw",
} as const;

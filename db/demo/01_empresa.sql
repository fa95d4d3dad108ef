-- Demo group: a meat packer with two plants and a feedlot.
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, nome, cnpj, ramo_atividade) VALUES
  (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul Matriz', '12457836000107', 'Abate e processamento de bovinos'),
  (2, 'Frigorífico Serra Azul Ltda', 'Serra Azul Filial Rondonópolis', '12457836000280', 'Abate e processamento de bovinos'),
  (3, 'Frigorífico Serra Azul Ltda', 'Serra Azul Centro de Distribuição', '12457836000360', 'Comércio atacadista de carnes'),
  (7, 'Confinamento Boa Vista Agropecuária S.A.', 'Confinamento Boa Vista', '45781293000120', 'Criação e engorda de bovinos');

INSERT INTO vorna.parameters (name, value) VALUES ('serraazul', 'Frigorífico Serra Azul');
